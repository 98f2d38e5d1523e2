/*
 * Keeps the machines in one list, in step with the records and reachable by type. Initialize
 * builds the sites and subscribes to taps on the pads. The handlers then either run a step on
 * every machine through ForEachMachine or go through ShowChange, which refreshes the one that
 * changed and raises an effect at its place. Before Initialize the list is empty, and both routes
 * do nothing.
 */
#include "factory/machines/zone_machine_manager.h"

#include "factory/machines/machine_level_up_so.h"
#include "factory/machines/zone_machine_layout.h"
#include "factory/zone_creater.h"
#include "infrastructure/channels/event_manager.h"

namespace merrodale {
namespace {

/// Holding an upgrade button buys many levels a second; their effects keep this far apart.
constexpr float kUpgradeEffectInterval = 0.1f;

}  // namespace

void ZoneMachineManager::Initialize() {
    for (const MACHINE_TYPE type : CommonType::MACHINE_TYPES) {
        Node& site = needs.plan.machines.at(ToInt(type)).AddTo(GetNode(), Format("ZoneMachine{0}", type));
        ZoneMachine& machine = BuildZoneMachine(site, CommonType::MachineCategory(type), needs.plan, needs.machine);
        machine.Initialize(type);
        // ShowChange looks a machine up by ToInt(type), so MACHINE_TYPES has to run in numeric
        // order from 0 without gaps; otherwise a change would reach the wrong machine.
        zoneMachines.push_back(&machine);
    }
    EventManager::Instance(GetEngine())
        .AddHandler(*this, std::bind_front(&ZoneMachineManager::OnAreaMaskClick, this), {EEvent::ClickZoneAreaAction});
}

void ZoneMachineManager::OnUpdate(float deltaTime) {
    // IsDue is asked second, so time that passes before the factory is ready is not passed on to
    // workCheck.
    if (ZoneCreater::IsInit(GetEngine()) && workCheck.IsDue(deltaTime))
        ForEachMachine(&ZoneMachine::CheckAndSetMachineAsWork);
}

void ZoneMachineManager::OnZoneMachineBuild(MACHINE_TYPE type) {
    ShowChange(type, GAME_EFFECT_TYPE::UNLOCK, 0);
}

void ZoneMachineManager::OnZoneMachineLevelUp(MACHINE_TYPE type) {
    ShowChange(type, GAME_EFFECT_TYPE::LEVELUP, kUpgradeEffectInterval);
}

void ZoneMachineManager::OnZoneMachineSpeedLevelUp(MACHINE_TYPE type) {
    ShowChange(type, GAME_EFFECT_TYPE::SPEEDLEVELUP, kUpgradeEffectInterval);
}

void ZoneMachineManager::OnSpeedUpChanged() {
    ForEachMachine(&ZoneMachine::UpdateMachineSpeed);
}

void ZoneMachineManager::OnZoneMachineUpdated() {
    ForEachMachine(&ZoneMachine::CheckAndUnlock);
    ForEachMachine(&ZoneMachine::CheckAppearance);
}

void ZoneMachineManager::OnZoneMachineIntervalUpdated() {
    ForEachMachine(&ZoneMachine::CheckAndUnlock);
    // The boost announces its end from a menu button, which is not there while a page is open.
    OnSpeedUpChanged();
}

void ZoneMachineManager::OnManagerLevelUp() {
    ForEachMachine(&ZoneMachine::CheckManager);
}

void ZoneMachineManager::RefreshAreaMask() {
    ForEachMachine(&ZoneMachine::ResetMark);
}

void ZoneMachineManager::OnAreaMaskClick(EEvent /*event*/, const AreaClick& click) {
    // The click carries its area as a number, which is taken as the MACHINE_TYPE of the pad.
    OnAreaMaskClickAction(static_cast<MACHINE_TYPE>(click.area), click.view);
}

void ZoneMachineManager::OnAreaMaskClickAction(MACHINE_TYPE type, CAMERA_VIEW_TYPE view) {
    // Set before the page is raised, so that a page reading it as it opens finds the tapped
    // machine.
    needs.machineLevelUpSo.CurrentActiveMachineType = type;
    needs.uiShowSE.Raise({.UiType = UI_TYPE::MachineLevelUp, .ShowMainCamera = true});
    needs.cameraViewChangeSE.Raise({view, CAMERA_VIEW_MOVE_TYPE::MOVE_AND_CLOSE});
}

void ZoneMachineManager::ShowChange(MACHINE_TYPE type, GAME_EFFECT_TYPE effect, float effectInterval) {
    // A change may be announced before Initialize has run; without this check the lookup by at
    // would throw.
    if (zoneMachines.empty()) return;
    ZoneMachine& machine = *zoneMachines.at(ToInt(type));
    machine.CheckAndUnlock();
    machine.CheckAppearance();
    machine.OnUpdateMachineLevel();
    needs.effectSE.Raise({effect, machine.GetNode().Position(), std::string(), effectInterval});
}

void ZoneMachineManager::ForEachMachine(void (ZoneMachine::*step)()) {
    for (ZoneMachine* machine : zoneMachines)
        (machine->*step)();
}

}  // namespace merrodale
