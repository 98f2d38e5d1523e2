/*
 * Copies the order state to the menu's four marks, reading it afresh on each call and keeping
 * nothing between calls.
 */
#include "progression/hud/order_badge.h"

#include "engine/scene/node.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "factory/orders/order_state_so.h"

namespace merrodale {

void OrderBadge::CheckOrderState() {
    const bool isComplete = orderStateSo.GetShowOrderComplete();
    orderCompleteObject->SetActive(isComplete);

    const auto [isWorking, fraction] = orderStateSo.GetOrderProcess();
    orderProcessObject->SetActive(isWorking && !isComplete);
    orderProcessImage->value = fraction;

    const auto [isWaiting, seconds] = orderStateSo.GetOrderCoolTime();
    orderCoolDownObject->SetActive(isWaiting);
    orderCoolDownText->SetText(Format("{0}s", seconds));

    // A finished order outranks one under way, and both hide the offer count: 3 offers show as 3
    // when idle but not at all during an order. The cooldown mark ignores the others.
    const int offers = orderStateSo.GetCouldAgreeOrderCount();
    orderCountObject->SetActive(offers > 0 && !isWorking && !isComplete);
    orderCountText->SetText(NumberText(offers));
}

}  // namespace merrodale
