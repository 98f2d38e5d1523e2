/*
 * Runs one machine in the scene: it advances the work clip, moves goods between two stores when
 * the clip signals, and keeps the saved record in step. CheckAndSetMachineAsWork starts or resumes
 * a cycle, OnUpdate drives it, and OnMachineFinish pays and makes the machine idle again.
 * Initialize must come first, since it fetches the record and both stores.
 */
#include "factory/machines/zone_machine.h"

#include "engine/animation/model_clips.h"
#include "engine/audio/audio_source.h"
#include "engine/core/numbers.h"
#include "engine/render/model.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "factory/machines/machine_data.h"
#include "factory/machines/machine_so.h"
#include "factory/machines/machine_timeline.h"
#include "factory/machines/world_machine_area_controller.h"
#include "factory/stores/zone_store_data.h"
#include "infrastructure/common_type/manager_tables.h"
#include "infrastructure/save/storage_data_so.h"
#include "progression/boosts/speed_up_data.h"
#include "progression/managers/manager_data.h"
#include "progression/tutorial/guide_so.h"

namespace merrodale {
namespace {

constexpr Vec3 kOverTheRoof{0, 4.4f, 0};

}  // namespace

void ZoneMachine::Initialize(MACHINE_TYPE machineType) {
    type = machineType;
    const auto [source, target] = CommonType::ZONE_MACHINE_STORE_MAP(type);
    record = needs.storage.MachineData->MachineStates.At(type);
    fromStore = needs.storage.ZoneStoreData->ZoneWeedStoreStates.At(source);
    targetStore = needs.storage.ZoneStoreData->ZoneWeedStoreStates.At(target);

    effectSpeed->SetActive(false);
    // Must precede CheckAppearance: it ends in CheckAndUnlock, which clears isLocked for a built
    // machine, and a locked machine gets no model.
    ResetMark();
    CheckAppearance();
    OnUpdateMachineLevel();
}

void ZoneMachine::OnUpdate(float deltaTime) {
    // A rebuild takes the machine out of the records a few seconds before it takes it out of the world.
    if (!isWork || !needs.machineSo.IsBuilt(type)) return;
    timeline->EvaluateByDeltaTime(deltaTime * needs.machineSo.GetMachineSpeedCoefficient(type));
    cycleBar->value = timeline->Progress();
    // The advance above may have run OnMachineFinish, which clears isWork. Testing it again keeps
    // a finished cycle's record as EndCycle left it.
    if (isWork) record->CycleShare = timeline->Progress();
}

void ZoneMachine::CheckAndSetMachineAsWork() {
    if (timeline == nullptr || isWork) return;
    // A cycle that was under way when the game was last saved goes on from there, whatever the stores hold now.
    if (!record->IsCycleUnderWay() && (GetTargetStore().IsFull() || !GetFromStore().CanDecrAmount())) return;

    isWork = true;
    // OnMachineFinish leaves both flags set, so each start reloads them from the record. A cycle
    // saved at share 0.4 with its unit taken resumes there and takes no second one.
    isPush = record->IsPushed;
    isPop = record->IsPopped;
    timeline->Seek(record->CycleShare);
    audioSource->clip = appearance == 0 ? MachineSo::AudioClipMachine1 : MachineSo::AudioClipMachine2;
    audioSource->Play();
    if (type == MACHINE_TYPE::CLIP_1) needs.guideSo.CheckGuideMachineClip0();
}

void ZoneMachine::CheckAndUnlock() {
    // The lock only ever opens; nothing in this class closes it again.
    if (needs.machineSo.IsBuilt(type)) isLocked = false;

    const bool isShown = !isLocked || needs.machineSo.CanShowMachineArea(type);
    // There is no pad while the world scene is away, but the rest is still brought up to date.
    if (markBG) markBG->SetActive(isShown);
    cover->SetActive(!isShown);
    label->SetActive(isShown);
    label->SetLocalPosition(isLocked ? Vec3(0) : kOverTheRoof);
    cycleBar->SetActive(!isLocked);
    infoObj->SetActive(isLocked && isShown && needs.machineSo.CanShowMachineAreaBuildNotice(type));
}

void ZoneMachine::CheckAppearance() {
    if (!isLocked) SetAppearance(needs.machineSo.GetMachineEvolveLevel(type).first);
}

void ZoneMachine::OnUpdateMachineLevel() {
    textMachineLevel->SetText(std::to_string(needs.machineSo.GetMachineEvolveLevel(type).second));
}

void ZoneMachine::UpdateMachineSpeed() {
    effectSpeed->SetActive(timeline != nullptr && needs.storage.SpeedUpData->IsSpeedUp());
}

void ZoneMachine::CheckManager() {
    // Places the figure once at most. SetAppearance calls this too, so a manager hired before the
    // machine was built appears with its first model.
    if (hasManager || isLocked) return;
    const MANAGER_TYPE manager = CommonType::GetManagerTypeByTargetName(EnumName(type));
    if (needs.storage.ManagerData->At(manager).Level <= 0) return;
    hasManager = true;
    needs.placeManager(*managerPost, manager);
}

void ZoneMachine::ResetMark() {
    const auto* world = WorldMachineAreaController::Instance(GetEngine());
    SetMark(world != nullptr ? world->MachineAreaDic.At(type) : nullptr);
}

void ZoneMachine::SetMark(Node* pad) {
    markBG = pad;
    // Applies the current visibility to the new pad at once.
    CheckAndUnlock();
}

void ZoneMachine::SetAppearance(int level) {
    // The appearance starts at -1, so the first look, 0, is still spawned.
    if (level == appearance) return;
    appearance = level;
    if (timeline != nullptr) timeline->GetNode().Destroy();

    // A cycle under way starts again on the new model, but does not repeat a step that it has already taken.
    const Model& model = SpawnModel(GetNode(), needs.models.Machine(CommonType::MachineCategory(type), appearance));
    timeline = &model.GetNode().Add<TimelineManualSignalTrigger>();
    auto& signals = model.GetNode().Add<TimelineSignalsTransfer>();
    signals.OnMachinePush = [this] { OnMachineProductPush(); };
    signals.OnMachinePop = [this] { OnMachineProductPop(); };
    signals.OnMachineFinished = [this] { OnMachineFinish(); };
    // These two wait for the new timeline, because UpdateMachineSpeed keeps the effect off without
    // one.
    CheckManager();
    UpdateMachineSpeed();
}

void ZoneMachine::OnMachineProductPush() {
    // The exchange sets the flag and returns its old value, so only the first call in a cycle
    // takes a unit.
    if (std::exchange(isPush, true)) return;
    record->IsPushed = true;
    GetFromStore().TryDecrAmount();
    needs.zoneStoreUpdatedSE.Raise();
}

void ZoneMachine::OnMachineProductPop() {
    if (std::exchange(isPop, true)) return;
    record->IsPopped = true;
    GetTargetStore().TryIncrAmount();
    needs.zoneStoreUpdatedSE.Raise();
}

void ZoneMachine::OnMachineFinish() {
    // Makes up for a step whose signal has not come; if both were taken, the flags turn these
    // calls into no-ops.
    OnMachineProductPush();
    OnMachineProductPop();
    needs.machineSo.IncrMachineFinishedIncome(type, GetNode().Position());
    record->EndCycle();
    timeline->Rewind();
    audioSource->Stop();
    // Cleared last, so that CheckAndSetMachineAsWork cannot start a new cycle while this one is
    // still being paid and reset.
    isWork = false;
}

}  // namespace merrodale
