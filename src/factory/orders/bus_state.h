#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "factory/orders/bus_wheel.h"
#include "factory/vehicles/waypoints.h"
#include "infrastructure/channels/ui_channels.h"
#include "infrastructure/enums/factory_types.h"

namespace merrodale {

/// An order's truck, or the guests' bus. It drives in along the children of its node's first child, backwards from the
/// one named "Back", parks at the last, and leaves along those of the second child. OrderManager tells it when.
class BusState : public Component {
public:
    BusState(std::string busTemplate, UIShowSE& uiShowSe) : busTemplate(std::move(busTemplate)), uiShowSe(uiShowSe) {}

    /// Starts over in a state: hidden, driving in or parked. `onParked` runs as it parks, before it is WAITTING.
    void Initialize(ORDER_BUS_STATE state, std::function<void()> onParked = {});
    void BeginComing();
    /// A parked one drives off once its driver is back in; one on its way in drives through without stopping.
    void Leaving();
    /// Shows `process` as the truck's load, unless the truck has yet to reach the dock.
    void SetCarState();

    ORDER_BUS_STATE State() const { return currentBusStateState; }

    void OnCreate() override;
    void OnUpdate(float deltaTime) override;

    /// How full the truck is, from 0 to 1.
    float process = 0;
    Pace pace;

private:
    void ChangeState(ORDER_BUS_STATE state);
    void GetInCarAndLeave();
    void ClickBus();
    void PlayCarAnim(CarAnimState clip);

    std::string busTemplate;
    UIShowSE& uiShowSe;
    Node* bus = nullptr;
    BusWheel* busWheel = nullptr;
    /// The way in and then the way out, with the waypoint being driven to.
    std::vector<Node*> allPathTrans;
    int busAllTransIndex = 0;
    int arrivalCount = 0;
    int backIndex = -1;
    ORDER_BUS_STATE currentBusStateState = ORDER_BUS_STATE::NULL_;
    std::function<void()> getDownAction;
    TimerId idleTimer = TimerId::None;
};

}  // namespace merrodale
