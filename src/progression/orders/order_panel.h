#pragma once

#include "engine/scene/component.h"
#include "infrastructure/channels/ui_channels.h"
#include "infrastructure/enums/factory_types.h"

namespace merrodale {

class EventLogManager;
class GlobalDataManager;
class OrderStateSo;
class RewardSendSo;
class Slider;
class Text;
class ZoneVehicleManagerSo;

/// A panel of the order page, shown while its order is in one state.
class OrderPanel : public Component {
public:
    struct Links {
        OrderStateSo& orderStateSo;
        GlobalDataManager& globalData;
        ZoneVehicleManagerSo& zoneVehicleManagerSo;
        const RewardSendSo& rewardSendSo;
        const EventLogManager& eventLog;
        UIShowSE& uiShowSE;
        Channel<int>& orderRefuseSE;
        Channel<VEHICLE_TYPE>& vehicleWakeUpSE;
        Channel<>& balanceUpdatedSE;
    };

    OrderPanel(Links links, ORDER_STATE state) : state(state), links(links) {}

    /// Reading an order can move it on, so it may be in another state afterwards.
    virtual void Refresh() = 0;
    /// Draws the eye to the panel.
    void Flash() const;

    const ORDER_STATE state;

protected:
    Links links;
};

/// How much of an order has been delivered. The percentage is cut, so it reads 100 only when the order is full.
struct OrderProgressBar {
    void RefreshSlider(float orderProcess) const;

    Slider* slider = nullptr;
    Text* textSlider = nullptr;
};

}  // namespace merrodale
