#pragma once

#include <optional>

#include "infrastructure/channels/camera_channels.h"
#include "infrastructure/channels/ui_channels.h"
#include "infrastructure/enums/factory_types.h"
#include "infrastructure/enums/guide_step.h"

namespace merrodale {

class Engine;
class GlobalDataManager;
class GuideSo;
class MachineLevelUpSo;
class ManagerSo;
class EventLogManager;
class SmallTownGuideSo;
class VehicleSo;
class ZoneVehicleManagerSo;
struct GameUIManagerSo;
struct GuideData;

/// The course of the main map's tutorial: which chain of steps begins next, what follows each step, and what the
/// overlays' buttons do. A step counts as done from the moment it is shown, so none is ever shown twice. Follow-ups
/// start steps and open pages from inside the channel that finished the last. Nothing happens in Daru Direv.
class GuideChainSo {
public:
    struct Links {
        Engine& engine;
        GlobalDataManager& globalData;
        GuideSo& guideSo;
        SmallTownGuideSo& smallTownGuideSo;
        ManagerSo& managerSo;
        MachineLevelUpSo& machineLevelUpSo;
        VehicleSo& vehicleSo;
        ZoneVehicleManagerSo& zoneVehicleManagerSo;
        const GameUIManagerSo& gameUIManagerSo;
        const EventLogManager& eventLog;
        UIShowSE& uiShowSE;
        CameraViewChangeSE& cameraViewChangeSE;
        Channel<VEHICLE_TYPE>& vehicleWakeUpSE;
        Channel<>& openSmallTownSE;
        Channel<>& balanceUpdatedSE;
        Channel<>& menuUpdatedSE;
        Channel<>& createGuideSE;
    };

    explicit GuideChainSo(Links links) : links(links) {}

    /// Starts the first chain that is due, provided that the menu is on top and no step is on screen.
    void CheckGuideStart();
    /// The step has been put on screen.
    void OnGuideStart(GUIDE_STEP step);
    /// The step has left the screen. The steps inside the small town are followed up by SmallTownGuideSo.
    void OnGuideFinish(GUIDE_STEP step);

    // What the overlays' buttons do.
    void OnGuidePlantation0();
    void OnGuideMachine0();
    void OnGuideMachine1();
    void ActionGuideMachineClip1();
    void ActionGuideBuildMachineBagging();
    void ActionGuideOrder2();
    void ActionGuideManager1();
    void ActionGuideManager2();
    void ActionRebuild2();
    void ActionEnterSmallTown();
    void ActionGuideWakeUpA() { WakeUp(VEHICLE_TYPE::VEHICLE_A); }
    void ActionGuideWakeUpJ() { WakeUp(VEHICLE_TYPE::VEHICLE_J); }
    void ActionGuideWakeUpK() { WakeUp(VEHICLE_TYPE::VEHICLE_K); }
    void ActionTips1();
    void ActionTips2();

private:
    GuideData& Data() const;
    bool IsSuspended() const;
    std::optional<GUIDE_STEP> NextChain() const;
    /// Whether the player has already done what the chain would teach.
    bool IsPointless(GUIDE_STEP firstStep) const;
    void Prepare(GUIDE_STEP firstStep);
    void MeetInvestor();

    void GiveCoinsUpTo(double amount);
    void Open(UI_TYPE page, UI_SUB_TYPE tab = UI_SUB_TYPE::NULL_) const;
    void Close(UI_TYPE page) const;
    void WakeUp(VEHICLE_TYPE vehicle) const;

    Links links;
};

}  // namespace merrodale
