#pragma once

#include <array>
#include <vector>

#include "factory/orders/order_data.h"
#include "progression/orders/order_panel.h"
#include "progression/orders/order_value_and_reward.h"

namespace merrodale {

class Button;
class ButtonAdTicket;
class Toggle;

/// The three offers, of which one is in view.
class NewOrder : public OrderPanel {
public:
    explicit NewOrder(Links links) : OrderPanel(links, ORDER_STATE::WAITING_AGREE) {}

    void OnCreate() override;
    void Refresh() override;
    void LeftChangeOrder();
    void RightChangeOrder();
    void AgreeOrder();
    void RefuseOrder();
    void OnADShowOver();

    OrderValueAndReward* orderValueAndReward = nullptr;
    std::array<OrderHeader, OrderData::kOfferCount> headers;
    std::vector<Toggle*> headerToggles;
    ButtonAdTicket* ad = nullptr;
    Button* objectLeft = nullptr;
    Button* objectRight = nullptr;
    Node* objectRejected = nullptr;
    Node* objectAgreeBtn = nullptr;
    Node* objectRejectedBtn = nullptr;

private:
    void RefreshOrder();
    /// The offer in view; null once it can no longer be answered.
    std::shared_ptr<OrderObject> OpenOffer() const;

    int currentIndex = 0;
};

}  // namespace merrodale
