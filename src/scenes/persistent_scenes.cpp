/*
 * Builds the splash scene and the persistent scene by hanging components on nodes and joining
 * channels to their methods. RegisterScenes stores both builders, and each runs when its scene
 * loads. The persistent scene takes its collaborators from the rule book, while DownloadManager
 * and ScenePersistence are made here and passed along by reference. StorageDataSo is the state
 * that the application, scene moves, sound and save notice share.
 */
#include "scenes/persistent_scenes.h"

#include "commerce/commerce_pages.h"
#include "commerce/rewards/reward_send_so.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/listener.h"
#include "engine/widgets/canvas.h"
#include "factory/cameras/global_camera.h"
#include "infrastructure/channels/channels.h"
#include "infrastructure/downloads/download_manager.h"
#include "infrastructure/downloads/download_progress_layout.h"
#include "infrastructure/flow/application.h"
#include "infrastructure/flow/loading_layouts.h"
#include "infrastructure/flow/scene_initialization.h"
#include "infrastructure/flow/scene_persistence.h"
#include "infrastructure/native/orvane_system.h"
#include "infrastructure/reports/exception_record.h"
#include "infrastructure/rules.h"
#include "infrastructure/save/storage_data_so.h"
#include "modes/festival/festival_art.h"
#include "modes/west_world/west_world_manager.h"
#include "ui/canvas_order.h"
#include "ui/effects/game_effects_layout.h"
#include "ui/notices/notices_layout.h"
#include "ui/sound/audio_manager.h"

namespace merrodale {
namespace {

// The order follows the data: persistence needs the download manager, and the loading screens need
// persistence.
void AddSceneMoves(Node& root, Rules& rules, Channels& channels) {
    auto& downloads =
        root.Add<DownloadManager>(rules.Get<ContentPacks>(), BuildDownloadProgress(root, rules, channels));
    Listen(channels.intervalVoidSo, downloads, &DownloadManager::OnInterval);

    // DownloadManager comes from the node above, since the rule book has no such entry. Designated
    // initializers must keep the order in which Needs declares its fields.
    auto& persistence = root.Add<ScenePersistence>(ScenePersistence::Needs{
        .storage = rules.Get<StorageDataSo>(),
        .config = rules.Get<GlobalConfigDataManager>(),
        .sceneState = rules.Get<SceneState>(),
        .sceneLoader = rules.Get<SceneLoader>(),
        .intervalManager = rules.Get<IntervalManager>(),
        .downloadManager = downloads,
        .app = rules.Get<OrvaneAppInteraction>(),
        .eventLog = rules.Get<EventLogManager>(),
        .guideSo = rules.Get<GuideSo>(),
        .rewardSendSo = rules.Get<RewardSendSo>(),
        .interstitials = rules.Get<InterstitialVideoManager>(),
        .rewardVideoLog = rules.Get<RewardVideoLogManager>(),
        .enterSmallTownSE = channels.enterSmallTownSE,
        .backToWorldOverSE = channels.backToWorldOverSE,
        .guideFinishSE = channels.guideFinishSE,
    });
    BuildLoadingScreens(root, persistence);
    Listen(channels.rebuildFactorySE, persistence, &ScenePersistence::ReloadFactory);
    Listen(channels.openSmallTownSE, persistence, &ScenePersistence::LoadToSmallTown);
    // SmallTownBuildManager also listens to backToWorldSE, so a change to when it is raised
    // reaches both. It is a different channel from backToWorldOverSE, which is handed to
    // persistence above.
    Listen(channels.backToWorldSE, persistence, &ScenePersistence::SmallTownBackToWorld);
}

/// What the interface keeps from place to place.
void AddPresentation(Node& root, Rules& rules, Channels& channels) {
    // Music and sounds get an AudioSource each on separate nodes, so the looping set here does not
    // touch the sound effects.
    auto& music = root.AddChild("Music").Add<AudioSource>();
    music.clip = "music";
    music.loop = true;
    root.Add<AudioManager>(rules.Get<StorageDataSo>(), music, root.AddChild("Sounds").Add<AudioSource>());

    AddGameEffects(root, channels.gameEffectManagerSE);

    Node& canvas = root.AddChild("BlockingNotice");
    canvas.Add<Canvas>(canvas_order::kBlockingNotice);
    AddNoticeWithCallback(canvas, channels.noticeWithCallbackSE);
    // A scene move saves too, and the start reads the save under the loading screens, so this notice must stand above
    // them and last from place to place.
    auto& storage = rules.Get<StorageDataSo>();
    // The two failure channels belong to the storage entry, not to Channels, which is why the
    // storage is fetched here.
    AddSaveNotice(canvas, storage.saveFailedSE, storage.loadFailedSE);
}

}  // namespace

// The unnamed Channels parameter keeps the three-argument shape that RegisterScenes calls its
// builders with.
void BuildFirstScene(Node& root, Rules& rules, Channels&) {
    BuildSplash(root, root.Add<SceneInitialization>(rules.Get<Platform>(), rules.Get<Preferences>(),
                                                    rules.Get<EventLogManager>()));
}

// Runs once per load of the scene, so a second load would repeat Initialize and attach a second
// set of listeners. The rule book is complete by now, so Initialize can reach entries that were
// declared after OrvaneSystem.
void BuildPersistentScene(Node& root, Rules& rules, Channels& channels) {
    AddFestivalPictures(root.GetEngine());
    rules.Get<OrvaneSystem>().Initialize();
    root.Add<ExceptionRecord>(rules.Get<FeishuManager>(), rules.Get<Platform>());
    root.Add<Application>(rules.Get<StorageDataSo>());
    // The town scene dereferences GlobalCamera::Instance while it is built, so this camera must
    // exist before a visit starts.
    root.AddChild("GlobalCamera")
        .Add<GlobalCamera>(rules.Get<GlobalDataManager>(), CameraSo(root.GetEngine().Assets()));
    auto& westWorld =
        root.Add<WestWorldManager>(rules.Get<GlobalDataManager>(), rules.Get<WestWorldCycle>(), channels.uiShowSE);
    Listen(channels.balanceUpdatedSE, westWorld, &WestWorldManager::SampleMaxDollar);
    AddSceneMoves(root, rules, channels);
    AddIAPManager(root, rules, channels);
    AddPresentation(root, rules, channels);
}

}  // namespace merrodale
