/*
 * Takes a picker through one harvest: arrive, work, get paid, then deliver to the field's store.
 * `EndHarvest` pays and leaves the harvest on the plot; `TryFinishWork` delivers it and has to be
 * called from outside until the store has room. Only then does the plot turn bare and the picker
 * idle. `OnResume` enters the same path at the point that the saved job had reached.
 */
#include "factory/fields/zone_weed_picker.h"

#include "engine/animation/clip_player.h"
#include "engine/audio/audio_source.h"
#include "factory/fields/zone_weed.h"
#include "factory/fields/zone_weed_picker_tool_so.h"
#include "factory/fields/zone_weed_worker_so.h"
#include "factory/stores/store_tables.h"
#include "factory/stores/zone_store_data.h"
#include "factory/stores/zone_store_manager.h"
#include "infrastructure/global_data_manager.h"
#include "progression/tutorial/guide_data.h"
#include "progression/tutorial/guide_so.h"

namespace merrodale {
namespace {

/// A new player's first harvests are quick, so that the tutorial moves on.
constexpr int kTutorialHarvests = 4;
constexpr float kTutorialHarvestSeconds = 12;

}  // namespace

void ZoneWeedPicker::OnCreate() {
    pickAS = &GetNode().Add<AudioSource>();
    pickAS->loop = true;
    pickAS->spatial = true;
    // Up to fifteen of them work side by side.
    pickAS->volume = 0.4f;
}

void ZoneWeedPicker::TryFinishWork() {
    const ZONE_STORE_TYPE storeType = CommonType::ZONE_WEED_STORE_MAP(targetZoneWeed->Area());
    // This takes up the room in the store, so it must succeed before the plot is cleared. On
    // failure the harvest stays where it is and a later call tries again.
    if (!needs.stores.At(storeType).ZoneStoreStateObject->TryIncrAmount()) return WaitingFinishWork();
    FinishWork();
    needs.zoneStoreUpdatedSE.Raise();
    // The guide is told only of deliveries to the first field's store.
    if (storeType == ZONE_STORE_TYPE::ZONE_STORE_WEED_AREA_1) needs.guideSo.IncrPickerWorkFinishedCount();
}

void ZoneWeedPicker::OnMoveEnd() {
    const float seconds = SecondsForThisHarvest();
    // A fresh job has all of its time left. The length is fixed here and also decides the pay, so
    // a later tool upgrade does not alter this harvest.
    Harvest(seconds, seconds);
}

void ZoneWeedPicker::OnResume(ZoneWeed& plot, const ZoneWeedWorkerJob& job) {
    // The plot comes back ripe whatever it was; a harvest in hand makes it the picker's again.
    if (plot.State() != ZONE_WEED_STATE::RIPE) return;
    SetAndLockTargetWeedItem(plot);
    // A job of 20 seconds with 5 left works for 5 more and is then paid for 20.
    if (!job.IsHarvested) return Harvest(job.Seconds, job.SecondsLeft);
    // The pay was given when the harvest ended, so this branch gives none and only restores the
    // wait for delivery.
    plot.SetAsWaitingForCollected();
    currentState = ZONE_WEED_PICKER_STATE::WORKING_OVER;
    HoldHarvest();
}

void ZoneWeedPicker::Harvest(float seconds, float left) {
    currentState = ZONE_WEED_PICKER_STATE::WORKING;
    BeginJob(seconds, left, [this, seconds] { EndHarvest(seconds); });
    targetZoneWeed->SetAsPicking();

    const int tool = needs.zoneWeedPickerToolSo.GetToolEvolveLevel().first;
    SetTool(tool);
    // Tool 0 plays "Work", tool 2 plays "Work2". The sounds know only two cases, tool 0 and the
    // rest.
    animator->Play(tool == 0 ? "Work" : Format("Work{0}", tool));
    pickAS->clip = tool == 0 ? ZoneWeedPickerSo::AudioClipPicker1 : ZoneWeedPickerSo::AudioClipPicker2;
    pickAS->Play();
}

float ZoneWeedPicker::SecondsForThisHarvest() const {
    const bool isTutorial =
        needs.globalData.StorageDataSo.GuideData->ZoneWeedPickerWorkFinishedCount < kTutorialHarvests;
    return isTutorial ? kTutorialHarvestSeconds : needs.zoneWeedPickerToolSo.GetCurrentProductivity();
}

void ZoneWeedPicker::EndHarvest(float seconds) {
    // Pay comes before delivery, so a full store delays the next harvest but not the income from
    // this one.
    needs.zoneWeedPickerSo.IncrIncome(seconds, targetZoneWeed->GetNode().Position());
    targetZoneWeed->SetAsWaitingForCollected();
    currentState = ZONE_WEED_PICKER_STATE::WORKING_OVER;
    HoldHarvest();
    SetTool(kNoTool);
    animator->Play("Idle");
    pickAS->Stop();
}

void ZoneWeedPicker::FinishWork() {
    targetZoneWeed->SetAsPicked();
    currentState = ZONE_WEED_PICKER_STATE::IDLE;
    EndJob();
    needs.globalData.IncrPassTask("get_weed_150");
    needs.taskIncrSe.Raise({"pick_weed"});
}

void ZoneWeedPicker::SetTool(int evolveLevel) {
    for (int tool = 0; tool < std::ssize(ZoneWeedPickerToolSo::toolEvolveLevels); ++tool) {
        // `kNoTool` is -1 and matches no index, which hides them all.
        GetNode().Require(Format("tool_{0}", tool)).SetActive(tool == evolveLevel);
    }
}

}  // namespace merrodale
