#pragma once

namespace merrodale {

class Rules;
class SceneManager;
struct Channels;

/// Registers the layout of every page under the name of its UI_TYPE.
void RegisterPages(SceneManager& scenes, Rules& rules, Channels& channels);

}  // namespace merrodale
