/*
 * Refreshes the shared card through OrderQueue, between calling GetCurrentSlider and drawing
 * OrderProcess on the bar.
 */
#include "progression/orders/order_working.h"

#include "factory/orders/order_state_so.h"

namespace merrodale {

void OrderWorking::Refresh() {
    links.orderStateSo.GetCurrentSlider();
    OrderQueue::Refresh();
    progress.RefreshSlider(links.orderStateSo.OrderProcess);
}

}  // namespace merrodale
