/*
 * Lets the player look through the offered orders and accept, double or refuse one. The header
 * toggles own the selection: switching one on sets currentIndex and redraws the details. Headers
 * and offers share their indexes, and a refused offer keeps its place in the list, greyed.
 */
#include "progression/orders/new_order.h"

#include <algorithm>
#include "engine/widgets/image.h"
#include "infrastructure/analytics/event_log_manager.h"
#include "infrastructure/global_data_manager.h"

#include "commerce/adverts/button_ad_ticket.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/toggle.h"
#include "factory/orders/order_state_so.h"

namespace merrodale {

void NewOrder::OnCreate() {
    for (int index = 0; index < std::ssize(headerToggles); ++index) {
        headerToggles[index]->AddListener([this, index](bool isOn) {
            // Switching to another header also turns the old one off; that call must not set the
            // index.
            if (!isOn) return;
            currentIndex = index;
            RefreshOrder();
        });
    }
}

void NewOrder::Refresh() {
    const auto& offers = links.orderStateSo.GetCurrentOrders();
    for (std::size_t index = 0; index < headers.size(); ++index) {
        headers[index].Show(*offers.at(index));
        headers[index].avatar->grey = offers[index]->IsRefuse;
    }
    RefreshOrder();
}

void NewOrder::RefreshOrder() {
    const OrderObject& offer = *links.orderStateSo.GetCurrentOrders().at(currentIndex);
    orderValueAndReward->Refresh(&offer);
    // An offer with a box reward hides the agree button, so it is accepted through the advert.
    ad->OnRefresh("order_double", Translate(offer.IsBoxReward ? "order_tip_14" : "order_tip_15"));
    ad->SetActive(!offer.IsRefuse && !offer.IsGiveCarnivalReward);
    objectAgreeBtn->SetActive(!offer.IsRefuse && !offer.IsBoxReward);
    objectRejectedBtn->SetActive(!offer.IsRefuse);
    objectRejected->SetActive(offer.IsRefuse);
    objectLeft->SetInteractable(currentIndex > 0);
    objectRight->SetInteractable(currentIndex + 1 < OrderData::kOfferCount);
}

// Goes through the toggle, whose listener updates currentIndex. RefreshOrder disables the arrow at
// either end, which keeps the index in range.
void NewOrder::LeftChangeOrder() {
    headerToggles.at(currentIndex - 1)->SetOn(true);
}

void NewOrder::RightChangeOrder() {
    headerToggles.at(currentIndex + 1)->SetOn(true);
}

// Gives null once the order state has moved on or the offer is refused, so a late answer does
// nothing.
std::shared_ptr<OrderObject> NewOrder::OpenOffer() const {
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
    // Marked before AgreeOrder, so that the order is already known as doubled when it is accepted.
    offer->IsLookAD = true;
    AgreeOrder();
}

void NewOrder::RefuseOrder() {
    const auto offer = OpenOffer();
    if (!offer) return;
    links.eventLog.EventLog("order_reject");
    links.orderRefuseSE.Raise(currentIndex);
    offer->IsRefuse = true;
    Refresh();
    // A single offer still open keeps the choice going; refusing the last one refuses the whole
    // round.
    if (std::ranges::all_of(links.orderStateSo.GetCurrentOrders(), &OrderObject::IsRefuse))
        links.orderStateSo.RefuseAllOrder();
}

}  // namespace merrodale
