#pragma once

#include "progression/orders/order_panel.h"
#include "progression/orders/order_queue.h"

namespace merrodale {

/// An accepted order whose truck is being loaded.
class OrderWorking : public OrderQueue {
public:
    explicit OrderWorking(Links links) : OrderQueue(links, ORDER_STATE::AGREE_WORKING) {}

    void Refresh() override;

    OrderProgressBar progress;
};

}  // namespace merrodale
