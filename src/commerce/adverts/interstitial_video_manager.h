#pragma once

#include "engine/core/owner.h"

namespace merrodale {

class Component;
class Engine;
class GlobalConfigDataManager;
class OrvaneRemote;
class OrvaneSystem;
class StorageDataSo;
class Store;
struct AdState;
struct SceneState;

/// Decides when a player who has never paid sees a full-screen advert: after a grace period, at most once in each play
/// interval, only while looking at the map, and not in a check window that follows one with many rewarded adverts.
/// All the limits are remote values, and the clocks go on from where the last run left them.
class InterstitialVideoManager : public Owner {
public:
    InterstitialVideoManager(Engine& engine, StorageDataSo& storage, const GlobalConfigDataManager& config,
                             const SceneState& sceneState, const OrvaneRemote& remote,
                             const OrvaneSystem& orvaneSystem);

    /// Starts the clocks. Once, after the save has been loaded.
    void Initialize();
    /// When the store is ready. Looks through its receipts, once to a save, for signs of a paying player.
    void SetStoreController(const Store& storeController);
    /// The map's touch camera, which is live exactly while no page holds the map. Without one nothing is counted.
    void SetTouchCamera(Component& camera);
    /// After each rewarded advert that was watched to its end.
    void Refresh();

private:
    AdState& State() const;
    bool IsPaying() const;
    bool GetIfHasPurchased(const Store& storeController) const;
    bool GetIfInMainScene() const;
    /// What the last run left of the check window, and of the play interval.
    float GetCheckDifference() const;
    float GetPlayDifference() const;
    void OnFrame(float deltaTime);
    void PlayIv();
    void StartWindow(float wait);
    void OnWindowEnd();
    void StartPlayTimer(float wait);
    void RestartPlayTimer();
    void StopInterstitials();

    Engine& engine;
    StorageDataSo& storage;
    const GlobalConfigDataManager& config;
    const SceneState& sceneState;
    const OrvaneRemote& remote;
    const OrvaneSystem& orvaneSystem;

    float ivCheckTimeInterval = 0;
    float ivTimeInterval = 0;
    int rvThreshold = 0;
    bool canShowIv = false;     // the grace period is over
    bool shouldPlayIv = false;  // the play timer has run out
    TimerId currentPlayIvTimer = TimerId::None;
    Handle<Component> touchCamera;
};

}  // namespace merrodale
