/*
 * Shows the current order on the shared card and hands its cancelling to the order state.
 */
#include "progression/orders/order_queue.h"

#include "factory/orders/order_state_so.h"

namespace merrodale {

void OrderQueue::Refresh() {
    orderValueAndReward->Refresh(links.orderStateSo.GetCurrentOrder().get());
}

void OrderQueue::Cancel() {
    links.orderStateSo.CancelNormalOrder();
}

}  // namespace merrodale
