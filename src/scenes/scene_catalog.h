#pragma once

namespace merrodale {

class Rules;
class SceneManager;
struct Channels;

/// Makes every scene and page loadable by its key.
void RegisterScenes(SceneManager& scenes, Rules& rules, Channels& channels);

}  // namespace merrodale
