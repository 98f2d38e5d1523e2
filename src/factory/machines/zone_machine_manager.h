#pragma once

#include <vector>

#include "factory/machines/zone_machine.h"
#include "factory/periodic_pass.h"
#include "infrastructure/channels/camera_channels.h"
#include "infrastructure/channels/effect_channels.h"
#include "infrastructure/channels/event_manager.h"
#include "infrastructure/channels/ui_channels.h"
#include "infrastructure/scene_singleton.h"

namespace merrodale {

class MachineLevelUpSo;

/// Creates the eleven machines, sets the idle ones to work, passes changes in the records on to them, and opens a
/// machine's page when its pad is tapped.
class ZoneMachineManager : public SceneSingleton<ZoneMachineManager> {
public:
    struct Needs {
        const FactoryPlan& plan;
        MachineLevelUpSo& machineLevelUpSo;
        GameEffectManagerSE& effectSE;
        UIShowSE& uiShowSE;
        CameraViewChangeSE& cameraViewChangeSE;
        ZoneMachine::Needs machine;
    };

    explicit ZoneMachineManager(Needs needs) : needs(std::move(needs)) {}

    void Initialize();
    void OnUpdate(float deltaTime) override;

    void OnZoneMachineBuild(MACHINE_TYPE type);
    void OnZoneMachineLevelUp(MACHINE_TYPE type);
    void OnZoneMachineSpeedLevelUp(MACHINE_TYPE type);
    /// The double-speed boost began or ended.
    void OnSpeedUpChanged();
    void OnZoneMachineUpdated();
    /// Once a second, so that build notices follow the coins.
    void OnZoneMachineIntervalUpdated();
    void OnManagerLevelUp();
    void RefreshAreaMask();

    /// By MACHINE_TYPE; empty until `Initialize`.
    std::vector<ZoneMachine*> zoneMachines;

private:
    void OnAreaMaskClick(EEvent event, const AreaClick& click);
    void OnAreaMaskClickAction(MACHINE_TYPE type, CAMERA_VIEW_TYPE view);
    void ShowChange(MACHINE_TYPE type, GAME_EFFECT_TYPE effect, float effectInterval);
    void ForEachMachine(void (ZoneMachine::*step)());

    Needs needs;
    PeriodicPass workCheck;
};

}  // namespace merrodale
