/*
 * Runs the order tab: it fetches the offers, hands each to a card and shows one card at a time.
 * The toggles themselves hold the selection; ShownOffer reads it back and OnToggle turns it into
 * card visibility and arrow states. OnOrderUpdated rebinds the cards to orders, while OnRefresh
 * only updates the cards already bound.
 */
#include "modes/festival/pages/festival_content_order.h"

#include <algorithm>

#include "commerce/adverts/button_ad_ticket.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"
#include "infrastructure/helpers/number_text.h"
#include "infrastructure/helpers/text_icons.h"
#include "modes/festival/festival_art.h"
#include "modes/festival/festival_order_so.h"
#include "modes/festival/pages/festival_content_order_item.h"
#include "progression/managers/manager_so.h"

namespace merrodale {

void FestivalContentOrder::OnCreate() {
    buttonAdTicket->OnRefresh("carnival_refresh", Translate("festival_tip_32"));
    for (Toggle* toggle : toggleOrders)
        toggle->AddListener([this](bool) { OnToggle(); });
}

void FestivalContentOrder::OnOrderUpdated() {
    const auto offers = festivalOrderSo.CreateFestivalContentOrderObjects();
    // The widgets are indexed up to kOfferCount, so offers beyond that are ignored.
    offerCount = std::min(static_cast<int>(offers.size()), FestivalOrderSo::kOfferCount);
    // Becomes false when there is nothing to choose from or an order has been accepted, and then
    // the toggles are hidden.
    bool isChoosing = offerCount > 0;
    for (int offer = 0; offer < offerCount; ++offer) {
        toggleIcons[offer]->SetSprite(FestivalClientPortrait(offers[offer]->GetPersonId()));
        festivalContentOrderItems[offer]->Initialize(offers[offer]);
        if (!offers[offer]->IsAccepted) continue;
        // Selecting the accepted order's toggle makes its card the one on show.
        toggleOrders[offer]->SetOn(true);
        isChoosing = false;
    }
    objToggleOrders->SetActive(isChoosing);
    // Needed even if no toggle has changed, since offerCount may have and card visibility depends
    // on it.
    OnToggle();
    OnRefreshCapacity();
}

void FestivalContentOrder::OnRefresh() {
    OnRefreshCapacity();
    // Cards from offerCount on may never have been given an order, and their OnRefresh would
    // dereference null.
    for (int offer = 0; offer < offerCount; ++offer)
        festivalContentOrderItems[offer]->OnRefresh();
}

void FestivalContentOrder::OnRefreshOrders() {
    // Must come first, because new offers are drawn only if there are none left.
    festivalOrderSo.DiscardOrders();
    OnOrderUpdated();
}

int FestivalContentOrder::ShownOffer() const {
    // With no toggle on this gives the number of toggles. For three toggles that is 3, which
    // matches no card, so OnToggle hides them all.
    return static_cast<int>(std::ranges::find_if(toggleOrders, &Toggle::IsOn) - toggleOrders.begin());
}

void FestivalContentOrder::TurnPage(int by) {
    // The clamp stops at both ends: from the last of three offers, 2 + 1 = 3 becomes 2 again.
    toggleOrders[std::clamp(ShownOffer() + by, 0, FestivalOrderSo::kOfferCount - 1)]->SetOn(true);
}

void FestivalContentOrder::OnToggle() {
    const int shown = ShownOffer();
    // Goes through every card, not just the filled ones, so that cards without an offer are
    // hidden.
    for (int offer = 0; offer < FestivalOrderSo::kOfferCount; ++offer)
        festivalContentOrderItems[offer]->SetActive(offer == shown && offer < offerCount);
    togglePagePrev->SetInteractable(shown > 0);
    togglePageNext->SetInteractable(shown < FestivalOrderSo::kOfferCount - 1);
}

void FestivalContentOrder::OnRefreshCapacity() {
    const auto line = [](int icon, double amount, double limit) {
        return Format("<size=80><sprite={0}></size> {1}/{2}", icon, ToShortString(amount), ToShortString(limit));
    };
    const FestivalMaterials stock = festivalOrderSo.GetStock();
    const FestivalMaterials room = festivalOrderSo.GetCapacity();
    textWeedProductCapacity->SetText(line(festivalOrderSo.GetWeedProductIconId(), stock.WeedProduct, room.WeedProduct));
    textWeedCakeCapacity->SetText(line(kWeedCakeIcon, stock.WeedCake, room.WeedCake));
    textWeedWineCapacity->SetText(line(kWeedWineIcon, stock.WeedWine, room.WeedWine));
}

void FestivalContentOrder::OpenMoreCapacity() const {
    // Set before the raise, so that the choice is already in place when the ManagerLevelUp page
    // opens.
    managerSo.CurrentActiveManagerType = MANAGER_TYPE::MANAGER_WORKSHOP_5;
    uiShowSE.Raise({UI_TYPE::ManagerLevelUp, UI_SHOW_TYPE::ADD_SHOW});
}

void FestivalContentOrder::ShowFestivalProductTip() const {
    const std::string icons = SpriteTag(kWeedCakeIcon) + "  " + SpriteTag(kWeedWineIcon);
    showTipsSE.Raise({*tipPos, Translate("festival_product_tip", icons)});
}

}  // namespace merrodale
