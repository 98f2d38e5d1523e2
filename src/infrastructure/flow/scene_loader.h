#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/task.h"

namespace merrodale {

class Engine;
class GlobalDataManager;
class Node;
struct SceneState;

/// Swaps the scenes of one place for those of another, on top of the persistent scene. Each operation ends when its
/// unloads and loads have. "SceneGame" stays through a visit to the town, so the factory runs on meanwhile.
class SceneLoader : public Owner {
public:
    SceneLoader(Engine& engine, SceneState& sceneState, const GlobalDataManager& globalData);

    Task<> LoadGameScene();
    Task<> LoadSmallTownScene();
    Task<> SmallTownBackToGameScene();
    /// These two call `unLoadSuccess` in the gap when neither map's scenes exist.
    Task<> LoadWestWorldScene(std::function<void()> unLoadSuccess);
    Task<> WestWorldBackToGameScene(std::function<void()> unLoadSuccess);

    Task<> UnloadPreGameScenes(bool unloadGameScene);

private:
    Task<> CreateLoadSceneTask(std::string key);
    Task<> LoadTogether(const std::vector<std::string>& keys);
    /// The world first, because the factory's logic finds its places in it.
    Task<> LoadWorldScene(std::vector<std::string> followers);

    Engine& engine;
    SceneState& sceneState;
    const GlobalDataManager& globalData;
    std::vector<Handle<Node>> sceneLoadedHandles;
};

}  // namespace merrodale
