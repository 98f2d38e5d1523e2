#pragma once

namespace merrodale {

class Engine;
class Node;
class Rules;
struct Channels;

/// The developer screens are no page: they are a scene of their own over the interface, which exists only in a debug
/// build.
inline constexpr char kDeveloperScene[] = "SceneDeveloper";

void BuildDeveloperScreens(Node& root, Rules& rules, Channels& channels);
/// Does nothing outside a debug build, or while they are open.
void OpenDeveloperScreens(Engine& engine);

}  // namespace merrodale
