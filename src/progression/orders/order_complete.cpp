/*
 * Shows a delivered order and pays it out, either as it stands or after an advert. GetReward and
 * OnADShowOver both end in Claim, which starts the reward effects and then hands the payout to
 * orderStateSo.
 */
#include "progression/orders/order_complete.h"

#include "commerce/adverts/button_ad_ticket.h"
#include "commerce/rewards/reward_send_so.h"
#include "engine/widgets/layout.h"
#include "factory/orders/order_state_so.h"
#include "infrastructure/analytics/event_log_manager.h"
#include "infrastructure/analytics/log_data.h"
#include "infrastructure/common_type/reward_kinds.h"
#include "infrastructure/global_data_manager.h"

namespace merrodale {

void OrderComplete::Refresh() {
    const auto order = links.orderStateSo.GetCurrentOrder();
    orderValueAndReward->Refresh(order.get());
    // The advert is offered only for an order not yet marked by one, and not for box or carnival
    // rewards. A null order hides the button.
    buttonAdTicket->SetActive(order && !order->IsLookAD && !order->IsBoxReward && !order->IsGiveCarnivalReward);
    buttonAdTicket->OnRefresh("order_double", Translate("order_tip_15"));
}

void OrderComplete::GetReward() {
    links.eventLog.EventLog(links.globalData.IsInWestWorld() ? "westworld_order_claim" : "order_claim");
    links.globalData.StorageDataSo.LogData->LogClaimOrdersCounts(links.eventLog);
    if (const auto order = links.orderStateSo.GetCurrentOrder()) Claim(*order);
}

void OrderComplete::OnADShowOver() {
    const auto order = links.orderStateSo.GetCurrentOrder();
    if (!order) return;
    // Must precede Claim, so that the order is marked when NormalOrderGetReward runs.
    order->IsLookAD = true;
    links.eventLog.EventLog(links.globalData.IsInWestWorld() ? "westworld_order_claim_x2" : "order_claim_x2");
    Claim(*order);
}

// Starts one effect for each kind of reward above zero, at this panel's place on the canvas: 500
// coins and no hire cards give the coin effect alone.
void OrderComplete::Claim(const OrderObject& order) {
    const Vec3 position(CanvasPositionOf(GetNode()), 0);
    if (order.RewardCoinAmount > 0) links.rewardSendSo.OnShowRewardEffect(CommonType::REWARD_COIN, position);
    if (order.RewardHireCardAmount > 0) links.rewardSendSo.OnShowRewardEffect(CommonType::REWARD_HIRE_CARD, position);
    links.orderStateSo.NormalOrderGetReward();
}

}  // namespace merrodale
