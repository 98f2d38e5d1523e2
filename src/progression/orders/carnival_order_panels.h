#pragma once

#include "progression/orders/order_panel.h"

namespace merrodale {

class Image;

/// A panel of the festival's order. Each tells the player when the order's vehicle has fallen asleep.
class CarnivalOrderPanel : public OrderPanel {
public:
    using OrderPanel::OrderPanel;

    void Refresh() override;
    void OnClickCar();

    Node* carObject = nullptr;
};

/// The workshop has no room for another order.
class CarnivalOrderFull : public CarnivalOrderPanel {
public:
    explicit CarnivalOrderFull(Links links) : CarnivalOrderPanel(links, ORDER_STATE::COULD_NOT_AGREE) {}
};

/// The wait for the next order.
class CarnivalOrderWaitNew : public CarnivalOrderPanel {
public:
    explicit CarnivalOrderWaitNew(Links links) : CarnivalOrderPanel(links, ORDER_STATE::WAITING_NEW) {}

    void Refresh() override;

    Text* textWaiting = nullptr;
};

/// The panels that show what the order wants.
class CarnivalOrderNeedPanel : public CarnivalOrderPanel {
public:
    using CarnivalOrderPanel::CarnivalOrderPanel;

    void Refresh() override;
    void CancelOrder();

    Text* orderCountText = nullptr;
    Image* orderTypeImage = nullptr;
};

class NewCarnivalOrder : public CarnivalOrderNeedPanel {
public:
    explicit NewCarnivalOrder(Links links) : CarnivalOrderNeedPanel(links, ORDER_STATE::WAITING_AGREE) {}

    void AgreeOrder();
};

class QueueCarnivalOrder : public CarnivalOrderNeedPanel {
public:
    explicit QueueCarnivalOrder(Links links) : CarnivalOrderNeedPanel(links, ORDER_STATE::QUEUE_WAIT) {}

    void Refresh() override;
};

class CarnivalOrderWorking : public CarnivalOrderNeedPanel {
public:
    explicit CarnivalOrderWorking(Links links) : CarnivalOrderNeedPanel(links, ORDER_STATE::AGREE_WORKING) {}

    void Refresh() override;

    OrderProgressBar progress;
};

}  // namespace merrodale
