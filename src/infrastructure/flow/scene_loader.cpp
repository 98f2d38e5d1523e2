/*
 * Swaps places in three steps: unload what is there, load the new scenes and make the main one
 * active. Loaded scenes are remembered in sceneLoadedHandles, which is how the next unload knows
 * what to remove. The persistent scene is not in that list, so it survives each swap and is the
 * active scene in between.
 */
#include "infrastructure/flow/scene_loader.h"

#include "engine/scene/engine.h"
#include "engine/scene/scene_manager.h"
#include "infrastructure/common_type/scene_names.h"
#include "infrastructure/global_data_manager.h"
#include "infrastructure/scene_state.h"

namespace merrodale {

using namespace CommonType;

SceneLoader::SceneLoader(Engine& engine, SceneState& sceneState, const GlobalDataManager& globalData)
    : Owner(engine.GetScheduler()), engine(engine), sceneState(sceneState), globalData(globalData) {}

Task<> SceneLoader::LoadGameScene() {
    const auto unload = UnloadPreGameScenes(true);
    co_await unload;
    const auto load = LoadWorldScene({SCENE_NAME_GAME, SCENE_NAME_GAME_UI});
    co_await load;
}

Task<> SceneLoader::LoadSmallTownScene() {
    const auto unload = UnloadPreGameScenes(false);
    co_await unload;
    const auto load = LoadTogether({SCENE_NAME_SMALL_TOWN, SCENE_NAME_SMALL_TOWN_GAME_UI});
    co_await load;
    engine.Scenes().SetActiveScene(SCENE_NAME_SMALL_TOWN);
}

Task<> SceneLoader::SmallTownBackToGameScene() {
    const auto unload = UnloadPreGameScenes(false);
    co_await unload;
    // SCENE_NAME_GAME is not asked for, because the unloads on both legs of the visit kept it;
    // loading it here would make a second one.
    const auto load = LoadWorldScene({SCENE_NAME_GAME_UI});
    co_await load;
}

Task<> SceneLoader::LoadWestWorldScene(std::function<void()> unLoadSuccess) {
    const auto unload = UnloadPreGameScenes(true);
    co_await unload;
    unLoadSuccess();
    const auto load = LoadTogether({SCENE_NAME_WEST_WORLD_WORLD, SCENE_NAME_WEST_WORLD, SCENE_NAME_WEST_WORLD_GAME_UI});
    co_await load;
    engine.Scenes().SetActiveScene(SCENE_NAME_WEST_WORLD);
}

Task<> SceneLoader::WestWorldBackToGameScene(std::function<void()> unLoadSuccess) {
    const auto unload = UnloadPreGameScenes(true);
    co_await unload;
    // Must run before the load. LoadWorldScene picks the factory by GetGameLevel, which gives the
    // west world's level for as long as isInWestWorld is set.
    unLoadSuccess();
    const auto load = LoadGameScene();
    co_await load;
}

Task<> SceneLoader::UnloadPreGameScenes(bool unloadGameScene) {
    // The active scene may be among those about to go, so the one that stays takes over first.
    engine.Scenes().SetActiveScene(SCENE_NAME_PERSISTENCE);
    sceneState.isUnLoadScene = true;
    std::vector<AnyTask> unloads;
    // Goes backwards so that the world, which is loaded before its followers, is the last to be
    // asked to unload.
    for (auto newest = sceneLoadedHandles.rbegin(); newest != sceneLoadedHandles.rend(); ++newest) {
        const Handle<Node>& scene = *newest;
        if (scene && (unloadGameScene || scene->Name() != SCENE_NAME_GAME)) {
            unloads.push_back(engine.Scenes().UnloadScene(scene->Name()));
        }
    }
    const auto allUnloaded = WhenAll(unloads);
    co_await allUnloaded;
    // The handle of an unloaded scene turns false. What remains is what was kept, such as
    // SCENE_NAME_GAME during a visit to the town.
    std::erase_if(sceneLoadedHandles, [](const Handle<Node>& scene) { return !scene; });
    sceneState.isUnLoadScene = false;
}

// The key is taken by value so that the coroutine owns it: the list given to LoadTogether may be a
// temporary that is gone while the load still runs.
Task<> SceneLoader::CreateLoadSceneTask(std::string key) {
    const auto load = engine.Scenes().LoadScene(key);
    const Handle<Node> scene = co_await load;
    sceneLoadedHandles.push_back(scene);
}

Task<> SceneLoader::LoadTogether(const std::vector<std::string>& keys) {
    std::vector<AnyTask> loads;
    for (const std::string& key : keys)
        loads.push_back(CreateLoadSceneTask(key));
    return WhenAll(loads);
}

Task<> SceneLoader::LoadWorldScene(std::vector<std::string> followers) {
    const std::string worldKey = RESOURCE_FACTORY_KEY(globalData.GetGameLevel());
    const auto world = CreateLoadSceneTask(worldKey);
    co_await world;
    const auto rest = LoadTogether(followers);
    co_await rest;
    engine.Scenes().SetActiveScene(worldKey);
}

}  // namespace merrodale
