#pragma once

#include <string>
#include <vector>

#include "engine/core/task.h"
#include "infrastructure/channels/guide_channel.h"
#include "infrastructure/scene_singleton.h"

namespace merrodale {

class ClipPlayer;
class DownloadManager;
class EventLogManager;
class GlobalConfigDataManager;
class GuideSo;
class InterstitialVideoManager;
class IntervalManager;
class OrvaneAppInteraction;
class RewardSendSo;
class RewardVideoLogManager;
class SceneLoader;
class SmallTownLoading;
class StartUpProgress;
class StorageDataSo;
struct SceneState;

/// Runs the start-up, and then every move between the factory, the small town and Daru Direv.
///
/// A move saves first, because nothing but the measure of an absence is saved while it runs; then it covers the screen,
/// waits for the content that it needs, swaps the scenes and hands over to the factory and the page stack. One move
/// runs at a time: asking for another meanwhile does nothing.
class ScenePersistence : public SceneSingleton<ScenePersistence> {
public:
    struct Needs {
        StorageDataSo& storage;
        GlobalConfigDataManager& config;
        SceneState& sceneState;
        SceneLoader& sceneLoader;
        IntervalManager& intervalManager;
        DownloadManager& downloadManager;
        const OrvaneAppInteraction& app;
        const EventLogManager& eventLog;
        GuideSo& guideSo;
        RewardSendSo& rewardSendSo;
        InterstitialVideoManager& interstitials;
        RewardVideoLogManager& rewardVideoLog;
        Channel<>& enterSmallTownSE;
        Channel<>& backToWorldOverSE;
        GuideSE& guideFinishSE;
    };

    explicit ScenePersistence(const Needs& needs) : needs(needs) {}

    /// Every content pack, in the order that the background download takes them.
    static std::vector<std::string> GetDownLoadKeys();

    void OnStart() override;
    bool HasStarted() const { return hasStarted; }
    bool IsMoving() const { return isEnterSmallTown || isEnteringWestWorld || isBackToWorld; }
    void ThrowIfStartUpFailed() const;

    Task<> LoadToSmallTown();
    Task<> SmallTownBackToWorld();
    Task<> LoadToWestWorld();
    Task<> WestWorldBackToWorld();
    /// After a rebuild, which has already reset and saved the factory's records.
    Task<> ReloadFactory();
    /// Ends once the pack of the town's buildings is present; at once while none of them is open.
    Task<> CheckPreLoadSmallTown() const;

    Node* loadingScreen = nullptr;
    StartUpProgress* startUpProgress = nullptr;
    ClipPlayer* animationSceneLoad = nullptr;
    SmallTownLoading* loadToSmallTown = nullptr;
    SmallTownLoading* loadToWestWorld = nullptr;

private:
    Task<> StartUp();
    void InitializeServices();

    /// False, with nothing done, while another move runs.
    bool BeginMove(bool& guard, SmallTownLoading& overlay, bool isEnterOther);
    void EndMove(bool& guard, SmallTownLoading& overlay);

    Task<> CheckPreLoadSceneGame() const;
    Task<> CheckPreLoadWestWorld() const;
    Task<> LoadSceneOverPreLoadAssets();
    void UnLoadGameSceneSuccess() const;
    void UnLoadWestWorldSceneSuccess() const;

    Needs needs;
    Task<> startUp;
    bool hasStarted = false;
    /// The move under way; the two returns share a flag.
    bool isEnterSmallTown = false;
    bool isEnteringWestWorld = false;
    bool isBackToWorld = false;
};

}  // namespace merrodale
