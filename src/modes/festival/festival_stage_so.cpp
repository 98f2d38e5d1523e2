/*
 * Takes the festival site through its stages in order, keeping the stage and countdown in the
 * saved record. CheckAndSetStage opens the first step; then, for each of the two steps, Build
 * empties the workshop store and starts the countdown, and Complete moves on once that has run
 * out. Each checks the current stage first, does nothing out of turn, and raises
 * festivalStageUpdatedSE after a change.
 */
#include "modes/festival/festival_stage_so.h"

#include "engine/core/clock.h"
#include "factory/orders/order_state_so.h"
#include "factory/stores/zone_store_data.h"
#include "infrastructure/analytics/event_log_manager.h"
#include "infrastructure/global_data_manager.h"
#include "modes/festival/festival_data.h"
#include "modes/festival/festival_order_so.h"
#include "progression/pass/pass_system_manager.h"
#include "progression/tutorial/guide_so.h"

namespace merrodale {

namespace {

using enum FESTIVAL_STAGE;

// Fifteen minutes, half of what a step takes.
constexpr int kAdvertSkipSeconds = 900;

}  // namespace

// Any stage but STAGE_1 gets the second step's number, so the answer has meaning only for the two
// waiting stages; CanBuild checks for those first.
int FestivalStageSo::WeedProductNeed(FESTIVAL_STAGE step) {
    return step == STAGE_1 ? CommonType::FESTIVAL_STAGE_1_WEED_NEED_COUNT
                           : CommonType::FESTIVAL_STAGE_2_WEED_NEED_COUNT;
}

FestivalStageStateObject& FestivalStageSo::Record() const {
    return *links.globalData.StorageDataSo.FestivalData->FestivalStageStateObject;
}

ZoneStoreStateObject& FestivalStageSo::Workshop() const {
    return links.globalData.StorageDataSo.ZoneStoreData->At(ZONE_STORE_TYPE::ZONE_STORE_WORKSHOP_WEED);
}

bool FestivalStageSo::IsAvailable() const {
    return links.globalData.GetGameLevel() > 0;
}

bool FestivalStageSo::IsWaitingForWeed() const {
    return Site().stage == STAGE_1 || Site().stage == STAGE_2;
}

bool FestivalStageSo::IsBuilding() const {
    return Site().stage == STAGE_1_BUILD || Site().stage == STAGE_2_BUILD;
}

bool FestivalStageSo::CanBuild() const {
    // The store's ceiling is set to this same need when a step opens, so the build can begin once
    // the store is full.
    return IsWaitingForWeed() && Workshop().Capacity() >= WeedProductNeed(Site().stage);
}

bool FestivalStageSo::CanComplete() const {
    return IsBuilding() && Site().BuildCountDown <= 0;
}

void FestivalStageSo::CheckAndSetStage() {
    if (!IsAvailable() || Site().stage != STAGE_0) return;
    Record().SetAsStage1();
    Workshop().ResetMaxCapacity(WeedProductNeed(STAGE_1));
    links.festivalStageUpdatedSE.Raise();
}

void FestivalStageSo::Build() {
    if (!CanBuild()) return;
    Workshop().SetEmpty();
    if (Site().stage == STAGE_1) {
        links.eventLog.EventLog("carnival_stage_1");
        Record().SetAsStage1Build(links.clock.Now());
    } else {
        links.eventLog.EventLog("carnival_stage_2");
        Record().SetAsStage2Build(links.clock.Now());
    }
    links.festivalStageUpdatedSE.Raise();
}

void FestivalStageSo::SpeedUpByAdvert() {
    if (!IsBuilding()) return;
    // The step still has to be confirmed through Complete, even if no time is left.
    Record().SpeedUpBuild(kAdvertSkipSeconds, links.clock.Now());
    links.festivalStageUpdatedSE.Raise();
}

void FestivalStageSo::Complete() {
    if (!CanComplete()) return;
    if (Site().stage == STAGE_1_BUILD) {
        Record().SetAsStage2();
        Workshop().ResetMaxCapacity(WeedProductNeed(STAGE_2));
        links.taskIncrSE.Raise({"carnival_stage1"});
    } else {
        Record().SetAsStageDone();
        links.festivalOrderSo.ResetFestivalMaxCapacity();
        links.pass.StartPassTask();
        links.taskIncrSE.Raise({"carnival_stage2"});
    }
    links.festivalStageUpdatedSE.Raise();
    // Site() reads the live record, so this holds after the second step but not after the first,
    // which has just moved to STAGE_2.
    if (Site().IsStageDone()) links.guideSo.CheckFestival4();
    links.orderStateSo.CheckCouldBeginNewBigOrder();
}

}  // namespace merrodale
