/*
 * Records the game's reports as flags in the saved GuideData and passes the news on through
 * channels. A report that makes a chain possible sets its flag and raises menuUpdatedSE, while one
 * that answers a waiting step starts or finishes a step directly. Both sorts go through SetOnce,
 * so a repeated report, or one from the west world, has no effect.
 */
#include "progression/tutorial/guide_so.h"

#include <utility>

#include "infrastructure/save/storage_data_so.h"
#include "infrastructure/scene_state.h"
#include "progression/tutorial/guide_data.h"

namespace merrodale {

namespace {

constexpr int kHarvestsBeforeForklift = 3;
constexpr int kHarvestsBeforePlanter = 13;

}  // namespace

GuideSo::GuideSo(StorageDataSo& storage, const SceneState& sceneState, GuideSE& guideSe, GuideSE& guideFinishSE,
                 Channel<>& menuUpdatedSE)
    : storage(storage),
      sceneState(sceneState),
      guideSe(guideSe),
      guideFinishSE(guideFinishSE),
      menuUpdatedSE(menuUpdatedSE) {}

void GuideSo::IncrPickerWorkFinishedCount() {
    if (sceneState.isInWestWorld) return;
    const int harvests = ++storage.GuideData->ZoneWeedPickerWorkFinishedCount;
    // The third harvest sets the first flag, the fourth to twelfth change nothing, and the
    // thirteenth sets the second. Comparing with >= still sets a flag that is missing when the
    // saved count is already past its threshold.
    if (harvests >= kHarvestsBeforeForklift) Unlock(&GuideData::CanGuideMachine0);
    if (harvests >= kHarvestsBeforePlanter) Unlock(&GuideData::CanGuidePlanter);
}

void GuideSo::CheckGuideMachineClip0() {
    Unlock(&GuideData::CanGuideMachineClip);
}

void GuideSo::CheckGuideBuildMachineBagging() {
    Unlock(&GuideData::CanGuideMachineBagging);
}

void GuideSo::CheckGuideTips() {
    Unlock(&GuideData::CanGuideTips);
}

void GuideSo::CheckRebuild() {
    Unlock(&GuideData::CanGuideRebuild0);
}

void GuideSo::CheckGuideOrder0() {
    Unlock(&GuideData::CanGuideOrder0);
}

void GuideSo::CheckGuideOrder2() {
    Unlock(&GuideData::CanGuideOrder2);
}

void GuideSo::CheckGuideManager0() {
    Unlock(&GuideData::CanGuideManager0);
}

void GuideSo::CheckFestival0() {
    Unlock(&GuideData::CanGuideFestival0);
}

void GuideSo::CheckFestival4() {
    Unlock(&GuideData::CanGuideFestival4);
}

void GuideSo::CheckVehicleSleep(VEHICLE_TYPE type) {
    if (type == VEHICLE_TYPE::VEHICLE_A) Unlock(&GuideData::CanGuideVehicleA);
    if (type == VEHICLE_TYPE::VEHICLE_J) Unlock(&GuideData::CanGuideVehicleJ);
    if (type == VEHICLE_TYPE::VEHICLE_K) Unlock(&GuideData::CanGuideVehicleK);
}

void GuideSo::CheckGuideMachine1() {
    if (SetOnce(&GuideData::CanShowMenuMain)) FinishStep(GUIDE_STEP::STEP_MACHINE_1);
}

void GuideSo::CheckGuidePlanter2() {
    if (!SetOnce(&GuideData::IsPlanter2Finish)) return;
    FinishStep(GUIDE_STEP::STEP_PLANTER_2);
    // Raised after the finish, so listeners run once the step's follow-up has been started.
    menuUpdatedSE.Raise();
}

void GuideSo::CheckGuideVip1() {
    if (SetOnce(&GuideData::IsVip1Finish)) StartStep(GUIDE_STEP::STEP_VIP_2);
}

void GuideSo::CheckGuideBuildMachineBagging1() {
    if (SetOnce(&GuideData::IsGuideMachineBagging1Finish)) FinishStep(GUIDE_STEP::STEP_MACHINE_BUILD_1);
}

void GuideSo::SkipSteps(GUIDE_STEP last) {
    // Every step is marked before any is finished: finishing one runs its follow-up, and a step
    // that this starts, up to the last, is then ignored as already shown.
    for (int step = 0; step <= ToInt(last); ++step)
        storage.GuideData->GuideSteps.Set(static_cast<GUIDE_STEP>(step), true);
    for (int step = 0; step <= ToInt(last); ++step)
        FinishStep(static_cast<GUIDE_STEP>(step));
}

bool GuideSo::SetOnce(bool GuideData::*flag) {
    // The world is tested first, so in the west world the exchange is not reached and the flag
    // stays unset. Otherwise the old value decides: false gives true, and later calls give false.
    return !sceneState.isInWestWorld && !std::exchange((*storage.GuideData).*flag, true);
}

void GuideSo::Unlock(bool GuideData::*flag) {
    if (SetOnce(flag)) menuUpdatedSE.Raise();
}

}  // namespace merrodale
