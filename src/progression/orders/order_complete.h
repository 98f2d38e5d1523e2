#pragma once

#include "factory/orders/order_data.h"
#include "progression/orders/order_panel.h"
#include "progression/orders/order_value_and_reward.h"

namespace merrodale {

class ButtonAdTicket;

/// A delivered order and its reward, which an advert may still double.
class OrderComplete : public OrderPanel {
public:
    explicit OrderComplete(Links links) : OrderPanel(links, ORDER_STATE::COMPLETE) {}

    void Refresh() override;
    void GetReward();
    void OnADShowOver();

    OrderValueAndReward* orderValueAndReward = nullptr;
    ButtonAdTicket* buttonAdTicket = nullptr;

private:
    void Claim(const OrderObject& order);
};

}  // namespace merrodale
