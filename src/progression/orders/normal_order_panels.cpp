/*
 * Runs the truck order's panels, from the wait for new offers to the claim of the reward. Each
 * Refresh reads the order's data from links.orderStateSo and writes it to the widgets; the
 * handlers that answer an order pass the step back to that same object. Nothing here writes
 * OrderState or switches panels. An advert ends some time after its button was pressed, so the
 * advert handlers look at the order again before they act on it.
 */
#include "progression/orders/normal_order_panels.h"

#include <algorithm>

#include "commerce/adverts/button_ad_ticket.h"
#include "commerce/rewards/reward_send_so.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"
#include "factory/orders/order_state_so.h"
#include "infrastructure/analytics/event_log_manager.h"
#include "infrastructure/analytics/log_data.h"
#include "infrastructure/common_type/reward_kinds.h"
#include "infrastructure/global_data_manager.h"

namespace merrodale {

void WaitingNewOrder::Refresh() {
    ad->OnRefresh("order_refresh", Translate("order_tip_19"));
    diamond->SetActive(!links.orderStateSo.IsVip());
    textWaiting->SetText(Translate("order_tip_17", links.orderStateSo.GetWaitingNewNormalOrderTime()));
    // Kept as well as shown, so that DiamondGetNewOrder charges the price last put on the button.
    needDiamond = links.orderStateSo.GetDiamondCount();
    textDiamondCount->SetText(NumberText(needDiamond));
}

bool WaitingNewOrder::IsWaiting() const {
    return links.globalData.StorageDataSo.OrderData->OrderState == state;
}

void WaitingNewOrder::ADGetNewOrder() {
    links.eventLog.EventLog("order_refresh");
    // The wait may have run out during the advert.
    if (IsWaiting()) links.orderStateSo.WatchADOrDiamondGetOrder();
}

void WaitingNewOrder::DiamondGetNewOrder() {
    links.eventLog.EventLog("order_refresh_diamond");
    // A failed charge opens the shop at its diamonds and leaves the wait as it is. The balance is
    // announced and the wait ended only once the diamonds are paid.
    if (!links.globalData.TryDecrDiamondAmount(needDiamond)) {
        links.uiShowSE.Raise({UI_TYPE::Shop, UI_SHOW_TYPE::ADD_SHOW, false, UI_SUB_TYPE::SHOP_DIAMOND});
        return;
    }
    links.balanceUpdatedSE.Raise();
    links.orderStateSo.WatchADOrDiamondGetOrder();
}

void NewOrder::OnCreate() {
    // A toggle's position in headerToggles is its offer's index. Only a toggle that turns on picks
    // an offer; without the isOn check, one that turns off could put its old index back.
    for (int index = 0; index < std::ssize(headerToggles); ++index) {
        headerToggles[index]->AddListener([this, index](bool isOn) {
            if (!isOn) return;
            currentIndex = index;
            RefreshOrder();
        });
    }
}

void NewOrder::Refresh() {
    // There must be at least as many offers as headers, since at() throws on a shorter list.
    const auto& offers = links.orderStateSo.GetCurrentOrders();
    for (std::size_t index = 0; index < headers.size(); ++index) {
        headers[index].Show(*offers.at(index));
        headers[index].avatar->grey = offers[index]->IsRefuse;
    }
    RefreshOrder();
}

// Redraws the details of the offer at currentIndex. A refused offer loses its answer buttons and
// gets the refused mark. A box offer has no plain accept button, so it is taken through the
// advert; an offer with a carnival reward has no advert.
void NewOrder::RefreshOrder() {
    const OrderObject& offer = *links.orderStateSo.GetCurrentOrders().at(currentIndex);
    orderValueAndReward->Refresh(&offer);
    ad->OnRefresh("order_double", Translate(offer.IsBoxReward ? "order_tip_14" : "order_tip_15"));
    ad->SetActive(!offer.IsRefuse && !offer.IsGiveCarnivalReward);
    objectAgreeBtn->SetActive(!offer.IsRefuse && !offer.IsBoxReward);
    objectRejectedBtn->SetActive(!offer.IsRefuse);
    objectRejected->SetActive(offer.IsRefuse);
    // With three offers, index 0 turns the left arrow off and index 2 the right one (2 + 1 < 3 is
    // false). This keeps LeftChangeOrder and RightChangeOrder inside headerToggles, where at()
    // would throw.
    objectLeft->SetInteractable(currentIndex > 0);
    objectRight->SetInteractable(currentIndex + 1 < OrderData::kOfferCount);
}

// Moves by turning on the neighbour's toggle, so that the listener from OnCreate updates
// currentIndex and the details, just as a tap on the tab does.
void NewOrder::LeftChangeOrder() {
    headerToggles.at(currentIndex - 1)->SetOn(true);
}

void NewOrder::RightChangeOrder() {
    headerToggles.at(currentIndex + 1)->SetOn(true);
}

std::shared_ptr<OrderObject> NewOrder::OpenOffer() const {
    // Tested at each call, because the state can change between the drawing of a button and its
    // answer.
    if (links.globalData.StorageDataSo.OrderData->OrderState != state) return nullptr;
    const auto& offer = links.orderStateSo.GetCurrentOrders().at(currentIndex);
    return offer->IsRefuse ? nullptr : offer;
}

void NewOrder::AgreeOrder() {
    if (OpenOffer()) links.orderStateSo.AgreeOneOrder(currentIndex);
}

void NewOrder::OnADShowOver() {
    const auto offer = OpenOffer();
    if (!offer) return;
    if (offer->IsBoxReward) links.eventLog.EventLog("vip_order");
    links.eventLog.EventLog("order_double");
    // Set before AgreeOrder, so that the offer already carries the mark when AgreeOneOrder
    // receives its index.
    offer->IsLookAD = true;
    AgreeOrder();
}

void NewOrder::RefuseOrder() {
    const auto offer = OpenOffer();
    if (!offer) return;
    links.eventLog.EventLog("order_reject");
    links.orderRefuseSE.Raise(currentIndex);
    // Marked before Refresh and the test below, so that both see this refusal. With two offers
    // already refused, this third one makes all_of true and the whole set is given up.
    offer->IsRefuse = true;
    Refresh();
    if (std::ranges::all_of(links.orderStateSo.GetCurrentOrders(), &OrderObject::IsRefuse))
        links.orderStateSo.RefuseAllOrder();
}

void OrderQueue::Refresh() {
    orderValueAndReward->Refresh(links.orderStateSo.GetCurrentOrder().get());
}

void OrderQueue::Cancel() {
    links.orderStateSo.CancelNormalOrder();
}

void OrderWorking::Refresh() {
    // Called for its effect on the state object, as no result is used, and therefore ahead of the
    // read of OrderProcess.
    links.orderStateSo.GetCurrentSlider();
    OrderQueue::Refresh();
    progress.RefreshSlider(links.orderStateSo.OrderProcess);
}

void OrderComplete::Refresh() {
    const auto order = links.orderStateSo.GetCurrentOrder();
    orderValueAndReward->Refresh(order.get());
    // Without a current order the test stops at the null check and the advert button is hidden.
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
    order->IsLookAD = true;
    links.eventLog.EventLog(links.globalData.IsInWestWorld() ? "westworld_order_claim_x2" : "order_claim_x2");
    Claim(*order);
}

// Both callers hold the order's shared_ptr during this call, so the reference stays valid even if
// NormalOrderGetReward lets go of the current order.
void OrderComplete::Claim(const OrderObject& order) {
    const Vec3 position(CanvasPositionOf(GetNode()), 0);
    if (order.RewardCoinAmount > 0) links.rewardSendSo.OnShowRewardEffect(CommonType::REWARD_COIN, position);
    if (order.RewardHireCardAmount > 0) links.rewardSendSo.OnShowRewardEffect(CommonType::REWARD_HIRE_CARD, position);
    links.orderStateSo.NormalOrderGetReward();
}

}  // namespace merrodale
