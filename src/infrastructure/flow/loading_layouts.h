#pragma once

// The screens that stand in front of the game while it loads. Each is a canvas of its own and swallows every tap.

namespace merrodale {

class Node;
class ScenePersistence;
class SceneInitialization;

void BuildSplash(Node& root, SceneInitialization& initialization);
/// The start-up's screen and bar, the overlays of the moves, and the clouds that close over a rebuild.
void BuildLoadingScreens(Node& root, ScenePersistence& persistence);

}  // namespace merrodale
