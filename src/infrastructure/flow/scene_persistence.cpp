/*
 * Drives the start-up and the moves between places as coroutines that wait for content, then
 * scenes, then the factory's zones and pages. BeginMove and EndMove frame each move between
 * places: they hold its flag and its overlay, and the flags keep a second move out. While
 * sceneState.isLoadingScene is set, the interval manager's ticks only stamp the time, so each path
 * lowers it once the new scenes are there. Crossing to or from the west world also switches the
 * saved data, in the gap between unload and load.
 */
#include "infrastructure/flow/scene_persistence.h"

#include "commerce/adverts/interstitial_video_manager.h"
#include "commerce/adverts/reward_video_log_manager.h"
#include "commerce/rewards/reward_send_so.h"
#include "engine/animation/clip_player.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_manager.h"
#include "engine/widgets/widget_renderer.h"
#include "factory/cameras/global_camera.h"
#include "factory/zone_creater.h"
#include "infrastructure/analytics/event_log_manager.h"
#include "infrastructure/analytics/log_data.h"
#include "infrastructure/common_type/scene_names.h"
#include "infrastructure/common_type/tuning.h"
#include "infrastructure/config/global_config_data_manager.h"
#include "infrastructure/downloads/download_manager.h"
#include "infrastructure/flow/interval_manager.h"
#include "infrastructure/flow/scene_loader.h"
#include "infrastructure/flow/small_town_loading.h"
#include "infrastructure/flow/start_up_progress.h"
#include "infrastructure/native/orvane_app_interaction.h"
#include "infrastructure/save/game_data.h"
#include "infrastructure/save/storage_data_so.h"
#include "infrastructure/scene_state.h"
#include "modes/small_town/small_town_data.h"
#include "modes/west_world/west_world_manager.h"
#include "progression/tutorial/guide_data.h"
#include "progression/tutorial/guide_so.h"
#include "ui/pages/game_ui_manager.h"

namespace merrodale {
namespace {

using namespace CommonType;

// How long a cover stays up over scenes that have loaded, so that their first page is there when it lifts.
constexpr float kSettleSeconds = 0.1f;
constexpr float kReloadSettleSeconds = 0.2f;

}  // namespace

std::vector<std::string> ScenePersistence::GetDownLoadKeys() {
    std::vector<std::string> keys;
    // Lists only levels above the local ones. With a local maximum of 2 and a top level of 5, say,
    // the packs of 3, 4 and 5 are listed.
    for (int level = SUPPORT_LOCAL_REBUILD_LEVEL_MAX + 1; level <= SUPPORT_REBUILD_SCENE_MAX; ++level) {
        keys.push_back(RESOURCE_FACTORY_KEY(level));
    }
    keys.emplace_back(SMALL_TOWN_ALL_Assets);
    for (int festival = 1; festival <= MAX_FESTIVAL; ++festival) {
        keys.push_back(RESOURCE_SMALL_TOWN_FESTIVAL_KEY(festival));
    }
    keys.emplace_back(WestWorld_ALL_Assets);
    return keys;
}

void ScenePersistence::OnStart() {
    // Kept in a member so that the running task has an owner and its outcome can be asked for
    // later.
    startUp = StartUp();
}

void ScenePersistence::ThrowIfStartUpFailed() const {
    // A finished task throws its stored failure again here. While the start-up still runs this
    // does nothing, so it can be called repeatedly.
    if (startUp.IsDone()) startUp.GetResult();
}

Task<> ScenePersistence::StartUp() {
    needs.eventLog.EventLog("scene_persistence_start");
    // Comes first because CheckPreLoadSceneGame below reads the rebuild level from the save.
    InitializeServices();
    const auto sizes = needs.downloadManager.Initialize(GetDownLoadKeys());
    // Started before `sizes` is awaited, so the two overlap; the start-up goes on when both are
    // done.
    const auto world = CheckPreLoadSceneGame();
    co_await sizes;
    co_await world;

    startUpProgress->SetActive(true);
    // The loading screen has been up since it was built, so removing the splash uncovers nothing.
    const auto splashGone = GetEngine().Scenes().UnloadScene(SCENE_NAME_INITIALIZATION);
    co_await splashGone;
    needs.intervalManager.StartInterval();
    const auto scenes = needs.sceneLoader.LoadGameScene();
    co_await scenes;
    GlobalCamera::Instance(GetEngine())->UpdateCameraPostProcess();
    startUpProgress->SetAsCompleted();

    const auto handOver = LoadSceneOverPreLoadAssets();
    co_await handOver;
    co_await Delay(kSettleSeconds);
    // Destroyed rather than hidden, as only the start-up uses it. `loadingScreen` must not be used
    // after this.
    loadingScreen->Destroy();
    needs.storage.LogData->LogOpenGameCounts(needs.eventLog);
    // Set last: HasStarted stays false if any step above fails.
    hasStarted = true;
    LogInfo("The game has started");
}

void ScenePersistence::InitializeServices() {
    needs.storage.Initialize();
    needs.config.InitData(needs.app.GetRemoteConfig(GlobalConfigDataManager::kRemoteListKey));
    GlobalCamera::Instance(GetEngine())->ResetListenerEnable();
    WestWorldManager::Instance(GetEngine())->InitWestWorld();
    needs.guideSo.IsLocked = false;
    needs.interstitials.Initialize();
    needs.rewardVideoLog.Initialize();
}

Task<> ScenePersistence::LoadToSmallTown() {
    // The order of the tests matters. BeginMove saves and raises the flag, so it must not run when
    // the player is already in the town.
    if (GlobalCamera::Instance(GetEngine())->isInSmallTown || !BeginMove(isEnterSmallTown, *loadToSmallTown, true))
        co_return;
    GlobalCamera::Instance(GetEngine())->ToSmallTownView();
    const auto content = CheckPreLoadSmallTown();
    co_await content;
    const auto scenes = needs.sceneLoader.LoadSmallTownScene();
    co_await scenes;
    // Lowered before the town is announced, so full ticks resume while the cover is still up.
    needs.sceneState.isLoadingScene = false;
    needs.intervalManager.StartSmallTown();
    needs.enterSmallTownSE.Raise();

    co_await Delay(kSettleSeconds);
    GuideData& guide = *needs.storage.GuideData;
    guide.IsEnterSmallTown = true;
    // Entering the town is itself the guide step, so it is marked done on every visit.
    guide.GuideSteps.Set(GUIDE_STEP::STEP_SMALL_TOWN_1, true);
    EndMove(isEnterSmallTown, *loadToSmallTown);
}

Task<> ScenePersistence::SmallTownBackToWorld() {
    if (!BeginMove(isBackToWorld, *loadToSmallTown, false)) co_return;
    needs.guideSo.IsLocked = false;
    GlobalCamera::Instance(GetEngine())->BackToWorld();
    const auto content = CheckPreLoadSceneGame();
    co_await content;
    const auto scenes = needs.sceneLoader.SmallTownBackToGameScene();
    co_await scenes;
    needs.sceneState.isLoadingScene = false;

    const auto handOver = LoadSceneOverPreLoadAssets();
    co_await handOver;
    co_await Delay(kSettleSeconds);
    needs.backToWorldOverSE.Raise();
    // Until this call the ticks go on stamping the town, so the way back still counts as time
    // spent there.
    needs.intervalManager.SmallTownBackToWorld();
    EndMove(isBackToWorld, *loadToSmallTown);
}

Task<> ScenePersistence::LoadToWestWorld() {
    if (!BeginMove(isEnteringWestWorld, *loadToWestWorld, true)) co_return;
    const auto content = CheckPreLoadWestWorld();
    co_await content;
    // The callback runs once the factory's scenes are gone and before the west world's are loaded,
    // so neither place sees the other's saved data.
    const auto scenes = needs.sceneLoader.LoadWestWorldScene([this] { UnLoadGameSceneSuccess(); });
    co_await scenes;
    GlobalCamera::Instance(GetEngine())->UpdateCameraPostProcess();

    const auto handOver = LoadSceneOverPreLoadAssets();
    co_await handOver;
    needs.sceneState.isLoadingScene = false;
    co_await Delay(kSettleSeconds);
    EndMove(isEnteringWestWorld, *loadToWestWorld);
}

Task<> ScenePersistence::WestWorldBackToWorld() {
    if (!BeginMove(isBackToWorld, *loadToWestWorld, false)) co_return;
    needs.guideSo.IsLocked = false;
    const auto content = CheckPreLoadSceneGame();
    co_await content;
    const auto scenes = needs.sceneLoader.WestWorldBackToGameScene([this] { UnLoadWestWorldSceneSuccess(); });
    co_await scenes;
    GlobalCamera::Instance(GetEngine())->UpdateCameraPostProcess();
    needs.sceneState.isLoadingScene = false;

    const auto handOver = LoadSceneOverPreLoadAssets();
    co_await handOver;
    co_await Delay(kSettleSeconds);
    needs.backToWorldOverSE.Raise();
    EndMove(isBackToWorld, *loadToWestWorld);
}

Task<> ScenePersistence::ReloadFactory() {
    animationSceneLoad->SetActive(true);
    needs.guideSo.IsLocked = false;
    needs.eventLog.EventLog(Format("rebuild_{0}", needs.storage.GameData->RebuildLevel));
    needs.guideFinishSE.Raise({GUIDE_STEP::STEP_REBUILD_7});
    const auto covered = animationSceneLoad->Play("animation", false);
    // Awaited to the end so that the clouds have closed before the old factory disappears behind
    // them.
    co_await covered;

    needs.sceneState.isLoadingScene = true;
    // The old factory goes before the content check, which may have to wait for a download. The
    // unload inside LoadGameScene then finds nothing left to do.
    const auto oldFactoryGone = needs.sceneLoader.UnloadPreGameScenes(true);
    co_await oldFactoryGone;
    const auto content = CheckPreLoadSceneGame();
    co_await content;
    const auto scenes = needs.sceneLoader.LoadGameScene();
    co_await scenes;
    GlobalCamera::Instance(GetEngine())->UpdateCameraPostProcess();
    needs.sceneState.isLoadingScene = false;

    const auto handOver = LoadSceneOverPreLoadAssets();
    co_await handOver;
    co_await Delay(kReloadSettleSeconds);
    needs.rewardSendSo.ReleaseBoxPage();  // the rebuild's box, granted and saved with it
    animationSceneLoad->SetActive(false);
}

// `guard` is the move's own flag and must be handed to EndMove again. The test covers all three
// flags, so a move to the town is also refused while a return is under way. On refusal nothing is
// saved or shown, and the caller has to stop.
bool ScenePersistence::BeginMove(bool& guard, SmallTownLoading& overlay, bool isEnterOther) {
    if (IsMoving()) return false;
    guard = true;
    needs.storage.Save();
    needs.sceneState.isLoadingScene = true;
    overlay.Begin(isEnterOther);
    return true;
}

void ScenePersistence::EndMove(bool& guard, SmallTownLoading& overlay) {
    // Each place has pictures and meshes of its own.
    GetEngine().Service<WidgetRenderer>().ForgetPictures();
    // Both caches are emptied while the overlay still hides the screen.
    GetEngine().Service<Renderer>().ForgetMeshes();
    overlay.SetActive(false);
    // Cleared last, because from here on another move may begin.
    guard = false;
}

// Uses the saved rebuild level and not GetGameLevel, which still answers for the west world when
// the way back begins.
Task<> ScenePersistence::CheckPreLoadSceneGame() const {
    // The main factory's level, also on the way back from Daru Direv.
    const std::int64_t level = needs.storage.GameData->RebuildLevel;
    // An empty task counts as done, so awaiting it goes straight on. Only levels above the local
    // maximum have a pack to wait for.
    if (level <= SUPPORT_LOCAL_REBUILD_LEVEL_MAX) return {};
    return needs.downloadManager.CheckAndForceDownload(RESOURCE_FACTORY_KEY(level));
}

Task<> ScenePersistence::CheckPreLoadSmallTown() const {
    if (needs.storage.SmallTownData->OpenSmallTownTypes.empty()) return {};
    return needs.downloadManager.CheckAndForceDownload(SMALL_TOWN_ALL_Assets);
}

Task<> ScenePersistence::CheckPreLoadWestWorld() const {
    return needs.downloadManager.CheckAndForceDownload(WestWorld_ALL_Assets);
}

Task<> ScenePersistence::LoadSceneOverPreLoadAssets() {
    // The zones belong to the scenes just loaded, so this can run only after them. The pages are
    // set up when the zones are complete.
    const auto zones = ZoneCreater::Instance(GetEngine())->Initialize();
    co_await zones;
    GameUIManager::Instance(GetEngine())->Initialize();
}

// The three steps run without a wait between them, so no tick finds the scene flag, the saved data
// and the interval manager's flag in disagreement. The flag also makes GetGameLevel answer for the
// west world before its scenes load.
void ScenePersistence::UnLoadGameSceneSuccess() const {
    needs.sceneState.isInWestWorld = true;
    needs.storage.ChangeStoreData(true);
    needs.intervalManager.StartWestWorld();
}

void ScenePersistence::UnLoadWestWorldSceneSuccess() const {
    needs.sceneState.isInWestWorld = false;
    needs.storage.ChangeStoreData(false);
    needs.intervalManager.WestWorldBackToWorld();
}

}  // namespace merrodale
