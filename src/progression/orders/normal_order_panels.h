#pragma once

#include <array>
#include <memory>
#include <vector>

#include "factory/orders/order_data.h"
#include "progression/orders/order_panel.h"
#include "progression/orders/order_value_and_reward.h"

namespace merrodale {

class Button;
class ButtonAdTicket;
class Toggle;

/// The wait for new offers, which an advert or diamonds cut short.
class WaitingNewOrder : public OrderPanel {
public:
    explicit WaitingNewOrder(Links links) : OrderPanel(links, ORDER_STATE::WAITING_NEW) {}

    void Refresh() override;
    void ADGetNewOrder();
    void DiamondGetNewOrder();

    Text* textWaiting = nullptr;
    Text* textDiamondCount = nullptr;
    ButtonAdTicket* ad = nullptr;
    Node* diamond = nullptr;

private:
    bool IsWaiting() const;

    int needDiamond = 0;
};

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

/// An accepted order that waits for the festival's to be delivered.
class OrderQueue : public OrderPanel {
public:
    explicit OrderQueue(Links links, ORDER_STATE state = ORDER_STATE::QUEUE_WAIT) : OrderPanel(links, state) {}

    void Refresh() override;
    void Cancel();

    OrderValueAndReward* orderValueAndReward = nullptr;
};

/// An accepted order whose truck is being loaded.
class OrderWorking : public OrderQueue {
public:
    explicit OrderWorking(Links links) : OrderQueue(links, ORDER_STATE::AGREE_WORKING) {}

    void Refresh() override;

    OrderProgressBar progress;
};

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
