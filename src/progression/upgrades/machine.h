#pragma once

#include <vector>

#include "engine/animation/tween.h"
#include "engine/scene/component.h"
#include "infrastructure/enums/ui_types.h"

namespace merrodale {

class DialogShow;
class GuideSo;
class MachineContentAreaItem;
class ManagerContentItem;
class ScrollView;
class Toggle;
class VehicleCard;

/// The catalogue of machines and vehicles, in two tabs. Opened with a vehicle's sub-type, it scrolls to that vehicle.
class Machine : public Component {
public:
    explicit Machine(const GuideSo& guideSo) : guideSo(guideSo) {}

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { scrolling.Kill(); }
    void OnRefresh();
    /// The page makes way for the sight of the new machine.
    void OnMachineBuilt() const;

    DialogShow* dialogShow = nullptr;
    Toggle* toggleTabArea = nullptr;
    Toggle* toggleTabVehicle = nullptr;
    Node* redPointContentArea = nullptr;
    Node* redPointContentVehicle = nullptr;
    ScrollView* machineContentArea = nullptr;
    ScrollView* machineContentVehicle = nullptr;
    std::vector<MachineContentAreaItem*> machineContentAreaItems;
    std::vector<ManagerContentItem*> managerDriverContent;
    std::vector<VehicleCard*> machineContentVehicleItems;  // from VEHICLE_A on

private:
    void ScrollTo(VehicleCard& card);

    const GuideSo& guideSo;
    Tween scrolling;
};

}  // namespace merrodale
