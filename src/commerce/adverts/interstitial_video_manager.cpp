/*
 * Paces interstitials with two clocks that run side by side. Check windows follow one another, and
 * the end of each decides from the number of rewarded adverts whether interstitials are allowed in
 * the next. Within an allowed window, OnFrame adds up play time and tries PlayIv once a full
 * interval has gathered. PlayIv also needs the grace period over, the play timer run out and the
 * map in view. Initialize must come first, since it reads the limits that the rest compares with.
 */
#include "commerce/adverts/interstitial_video_manager.h"

#include <algorithm>

#include "commerce/purchases/store.h"
#include "engine/scene/engine.h"
#include "infrastructure/config/global_config_data_manager.h"
#include "infrastructure/native/orvane_remote.h"
#include "infrastructure/native/orvane_system.h"
#include "infrastructure/save/game_data.h"
#include "infrastructure/save/storage_data_so.h"
#include "infrastructure/scene_state.h"

namespace merrodale {

InterstitialVideoManager::InterstitialVideoManager(Engine& engine, StorageDataSo& storage,
                                                   const GlobalConfigDataManager& config, const SceneState& sceneState,
                                                   const OrvaneRemote& remote, const OrvaneSystem& orvaneSystem)
    : Owner(engine.GetScheduler()),
      engine(engine),
      storage(storage),
      config(config),
      sceneState(sceneState),
      remote(remote),
      orvaneSystem(orvaneSystem) {}

AdState& InterstitialVideoManager::State() const {
    return storage.AdState;
}

bool InterstitialVideoManager::IsPaying() const {
    return storage.GameData->IsVip || State().consumeMoney;
}

void InterstitialVideoManager::Initialize() {
    const auto seconds = [this](const char* key, int fallback) {
        return static_cast<float>(remote.GetRemoteConfigInt(key, fallback));
    };
    const float noIvTime = State().novice ? seconds("remote_iwi_value_1", 1800) : seconds("remote_iwi_value_5", 300);
    ivCheckTimeInterval = seconds("remote_iwi_value_2", 1200);
    rvThreshold = remote.GetRemoteConfigInt("remote_iwi_value_3", 1);
    ivTimeInterval = seconds("remote_iwi_value_4", 360);
    // A paying player gets no timers and no frame callback, so canShowIv stays false for this run.
    if (IsPaying()) return;

    // The saved counts shorten the first waits: with a window of 1200 s and 500 already counted,
    // it ends after 700.
    StartWindow(GetCheckDifference());
    StartPlayTimer(GetPlayDifference());
    After(noIvTime, [this] { canShowIv = true; });
    engine.motionPhase.Subscribe(*this, [this](float deltaTime) { OnFrame(deltaTime); });
}

float InterstitialVideoManager::GetCheckDifference() const {
    return ivCheckTimeInterval - State().ivCheckTimeCount;
}

// The saved count can exceed the interval, because it keeps growing while PlayIv refuses; 400 of
// 360 gives a wait of 0, not -40.
float InterstitialVideoManager::GetPlayDifference() const {
    return std::max(ivTimeInterval - State().ivShowTimeCount, 0.0f);
}

// Clearing oldUser as it is read keeps the receipt scan from running again in later launches,
// whatever it finds.
void InterstitialVideoManager::SetStoreController(const Store& storeController) {
    if (std::exchange(State().oldUser, false) && GetIfHasPurchased(storeController)) State().consumeMoney = true;
}

bool InterstitialVideoManager::GetIfHasPurchased(const Store& storeController) const {
    return std::ranges::any_of(config.GetShopDataSo().ShopObjects, [&](const ShopObject& row) {
        const StoreProduct* product = storeController.Find(row.ProductId);
        return product && product->hasReceipt;
    });
}

void InterstitialVideoManager::SetTouchCamera(Component& camera) {
    touchCamera = camera;
}

// Follows touchCamera without a test, so it may be called only after OnFrame has found that the
// camera exists.
bool InterstitialVideoManager::GetIfInMainScene() const {
    return touchCamera->IsLive() && !sceneState.isLoadingScene;
}

// With a threshold of 1, the first rewarded advert in a window only pushes the next interstitial
// back by a full interval; the second makes the count 2 and stops them.
void InterstitialVideoManager::Refresh() {
    if (++State().currentRvCount > rvThreshold) {
        StopInterstitials();
    } else {
        RestartPlayTimer();
    }
}

void InterstitialVideoManager::OnFrame(float deltaTime) {
    if (!touchCamera || IsPaying()) return;
    State().ivCheckTimeCount += deltaTime;
    if (State().showIv) State().ivShowTimeCount += deltaTime;
    // A refused PlayIv leaves the count as it is, so it is tried again on each frame until every
    // condition holds.
    if (State().ivShowTimeCount >= ivTimeInterval) PlayIv();
}

void InterstitialVideoManager::PlayIv() {
    if (!canShowIv || !State().showIv || !shouldPlayIv || !GetIfInMainScene()) return;
    orvaneSystem.GameShowInterstitialAd(sceneState.isInWestWorld ? "west_world_custom_ad_interstitial_path"
                                                                 : "main_world_custom_ad_interstitial_path");
    State().ivShowTimeCount = 0;
    RestartPlayTimer();
}

void InterstitialVideoManager::StartWindow(float wait) {
    After(wait, [this] { OnWindowEnd(); });
}

void InterstitialVideoManager::OnWindowEnd() {
    AdState& state = State();
    // Must be judged before the count is cleared below. After a window with too many rewarded
    // adverts, interstitials stay off until a later window ends within the threshold.
    if (state.currentRvCount <= rvThreshold && !IsPaying()) {
        state.showIv = true;
        // No timer means that interstitials were off until now, so the play timer is made to run
        // out at once. One already started is left alone, so that a new window does not shorten
        // its wait.
        if (currentPlayIvTimer == TimerId::None) StartPlayTimer(0);
    } else {
        StopInterstitials();
    }
    state.novice = false;
    state.ivCheckTimeCount = 0;
    state.currentRvCount = 0;
    StartWindow(ivCheckTimeInterval);
}

void InterstitialVideoManager::StartPlayTimer(float wait) {
    CancelTimer(std::exchange(currentPlayIvTimer, TimerId::None));
    if (State().showIv) currentPlayIvTimer = After(wait, [this] { shouldPlayIv = true; });
}

void InterstitialVideoManager::RestartPlayTimer() {
    shouldPlayIv = false;
    StartPlayTimer(ivTimeInterval);
}

void InterstitialVideoManager::StopInterstitials() {
    // Has to be cleared first: StartPlayTimer then cancels the old timer and starts no new one.
    State().showIv = false;
    RestartPlayTimer();
}

}  // namespace merrodale
