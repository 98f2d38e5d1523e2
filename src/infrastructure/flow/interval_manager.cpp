/*
 * Ticks once a second to write the current time into the save, settle VIP orders and raise the two
 * tick channels. The calls that start or leave a place work on the same stamps: each has the
 * absence measured and sets the flag that tells StampClock which place is running. Because every
 * tick moves stamps up to now, an absence can only be measured before ticks stamp that place
 * again.
 */
#include "infrastructure/flow/interval_manager.h"

#include "engine/core/clock.h"
#include "factory/income/offline_so.h"
#include "infrastructure/save/game_time.h"
#include "infrastructure/save/storage_data_so.h"
#include "infrastructure/scene_state.h"
#include "modes/festival/festival_data.h"
#include "progression/tutorial/guide_so.h"

namespace merrodale {
namespace {

constexpr float kTickSeconds = 1;
constexpr double kCoinsForBaggingGuide = 1e3;
constexpr double kCoinsForTipsGuide = 1e4;
constexpr double kCoinsForRebuildGuide = 1e7;

}  // namespace

IntervalManager::IntervalManager(Scheduler& scheduler, const Needs& needs)
    : Owner(scheduler), needs(needs), currentTimestamp(needs.clock.Now()) {}

void IntervalManager::StartInterval() {
    // Has to come before the first tick, which would move latestTimestamp up to now and close the
    // gap that is being measured.
    needs.offlineSo.MeasureAbsence(AwayFrom::Factory);
    Every(kTickSeconds, kTickSeconds, [this] { OnInterval(); });
}

void IntervalManager::StartSmallTown() {
    needs.offlineSo.MeasureAbsence(AwayFrom::SmallTown);
    isInSmallTown = true;
}

void IntervalManager::StartWestWorld() {
    needs.offlineSo.MeasureAbsence(AwayFrom::WestWorld);
    // From here on the factory's stamps stand still, and that standstill becomes the absence that
    // WestWorldBackToWorld has measured.
    isInWestWorld = true;
}

void IntervalManager::WestWorldBackToWorld() {
    needs.offlineSo.MeasureAbsence(AwayFrom::Factory);
    isInWestWorld = false;
}

void IntervalManager::OnInterval() {
    currentTimestamp = needs.clock.Now();
    StampClock();
    needs.storage.CountClockSetBack(currentTimestamp);
    // The time is stamped by now, but countdowns and listeners wait until the scenes are whole
    // again.
    if (needs.sceneState.isLoadingScene) return;
    needs.storage.FollowClock(currentTimestamp);
    if (!needs.sceneState.isInWestWorld) SettleVipOrders();

    needs.intervalVoidSo.Raise();
    needs.intervalSo.Raise(currentTimestamp);
    CheckTutorialCoins();
}

void IntervalManager::StampClock() const {
    GameTime& stamps = *needs.storage.GameTime;
    stamps.LetMarksFarAheadGiveWay(currentTimestamp);
    // The main factory runs on during a visit to the town, but not during one to Daru Direv. A place that runs earns as
    // it goes, so its time is paid for.
    if (!isInWestWorld) {
        stamps.latestTimestamp = currentTimestamp;
        MarkPaidUntil(stamps.paidUntilTimestamp, currentTimestamp);
    } else if (stamps.latestWestWorldTimestamp > 0) {
        // Reached only when the stamp is above zero, so a tick moves a stamp that is already set
        // but never starts one.
        stamps.latestWestWorldTimestamp = currentTimestamp;
        MarkPaidUntil(stamps.paidUntilWestWorldTimestamp, currentTimestamp);
    }
    if (isInSmallTown && stamps.latestSmallTownTimestamp > 0) {
        stamps.latestSmallTownTimestamp = currentTimestamp;
        MarkPaidUntil(stamps.paidUntilSmallTownTimestamp, currentTimestamp);
    }
}

void IntervalManager::SettleVipOrders() const {
    // A copy, because whoever hears of a change may replace the offers.
    for (const auto& order : std::vector(needs.storage.FestivalData->FestivalContentOrderObjects)) {
        if (order->IsVip) SettleVipOrder(*order);
    }
}

void IntervalManager::SettleVipOrder(FestivalContentOrderObject& order) const {
    // An offer nobody accepted in time becomes an ordinary order, and later ticks pass over it. An
    // accepted one keeps IsVip and is only marked as past its limit.
    if (!order.IsAccepted && order.VipWaitCountDown <= 0) {
        order.IsVip = false;
        needs.festivalOrderUpdatedSE.Raise();
    }
    if (order.IsAccepted && order.VipBuildLimitCountDown <= 0) {
        order.IsVipLimitEnd = true;
        needs.festivalOrderUpdatedSE.Raise();
    }
}

void IntervalManager::CheckTutorialCoins() const {
    const double coins = needs.storage.CoinBalance->Amount;
    // The limits are lower bounds tested on every full tick: 20,000 coins run the first two checks
    // and not the third.
    if (coins >= kCoinsForBaggingGuide) needs.guideSo.CheckGuideBuildMachineBagging();
    if (coins >= kCoinsForTipsGuide) needs.guideSo.CheckGuideTips();
    if (coins >= kCoinsForRebuildGuide) needs.guideSo.CheckRebuild();
}

}  // namespace merrodale
