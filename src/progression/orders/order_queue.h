#pragma once

#include "progression/orders/order_panel.h"
#include "progression/orders/order_value_and_reward.h"

namespace merrodale {

/// An accepted order that waits for the festival's to be delivered.
class OrderQueue : public OrderPanel {
public:
    explicit OrderQueue(Links links, ORDER_STATE state = ORDER_STATE::QUEUE_WAIT) : OrderPanel(links, state) {}

    void Refresh() override;
    void Cancel();

    OrderValueAndReward* orderValueAndReward = nullptr;
};

}  // namespace merrodale
