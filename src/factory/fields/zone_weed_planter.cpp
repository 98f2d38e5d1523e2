/*
 * Carries a planter from its arrival at a plot to the pay. Arrival or a resumed save leads to
 * Plant, which starts the timed job, and the end of that job calls FinishWork, which pays, sets
 * the plot growing and frees the planter.
 */
#include "factory/fields/zone_weed_planter.h"

#include "engine/animation/clip_player.h"
#include "engine/scene/node.h"
#include "factory/fields/zone_weed.h"
#include "factory/fields/zone_weed_worker_so.h"
#include "infrastructure/common_type/tuning.h"
#include "infrastructure/global_data_manager.h"
#include "progression/boosts/speed_up_data.h"

namespace merrodale {

void ZoneWeedPlanter::OnMoveEnd() {
    // The boost is read once, on arrival, so a later change does not alter the job under way.
    const auto boost = static_cast<float>(needs.globalData.StorageDataSo.SpeedUpData->SpeedCoefficient());
    Plant(CommonType::WEED_PLANTER_WORK_DURATION / boost);
}

void ZoneWeedPlanter::OnResume(ZoneWeed& plot, const ZoneWeedWorkerJob& job) {
    // A plot that is no longer bare is left unlocked, and the planter stays idle.
    if (plot.State() != ZONE_WEED_STATE::PICKED) return;
    SetAndLockTargetWeedItem(plot);
    // SecondsLeft was already shortened by the boost when the job began, so it is not divided
    // again.
    Plant(job.SecondsLeft);
}

void ZoneWeedPlanter::Plant(float left) {
    currentState = ZONE_WEED_PLANTER_STATE::WORKING;
    BeginJob(CommonType::WEED_PLANTER_WORK_DURATION, left, [this] { FinishWork(); });
    animator->Play("Work");
}

void ZoneWeedPlanter::FinishWork() {
    // The boost shortens the job, not its pay.
    needs.zoneWeedPlanterSo.IncrIncome(CommonType::WEED_PLANTER_WORK_DURATION, targetZoneWeed->GetNode().Position());
    targetZoneWeed->SetAsGrowing();
    needs.globalData.IncrPassTask("plant_weed");
    needs.taskIncrSe.Raise({"plant_weed"});
    currentState = ZONE_WEED_PLANTER_STATE::IDLE;
    // Clears the saved job, so that a restart does not resume and pay it twice.
    EndJob();
    animator->Play("Idle");
}

}  // namespace merrodale
