/*
 * Fills a shelf of card slots from the shop's current offer and hands each purchase back to the
 * shop, which decides whether it goes through. Enabling the shelf asks for an offer sized to its
 * slots, and a refresh gives each slot its manager before the slot redraws itself. Once the
 * countdown reaches zero, the shelf asks for another roll.
 */
#include "commerce/shop/small_town_shop_manager_card.h"

#include "commerce/shop/shop_so.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "infrastructure/helpers/helper.h"
#include "progression/managers/manager_art.h"
#include "progression/managers/manager_so.h"

namespace merrodale {

void ShopSmallTownManagerCardItem::OnRefresh() {
    image->SetSprite(ManagerPortraitSprite(managerSo, managerType));
    textName->SetText(Translate(Format("manager_name_{0}", managerType)));
    RefreshBuyState();
}

void ShopSmallTownManagerCardItem::RefreshBuyState() {
    const int left = links.shopSo.GetManagerCardsLeft(managerType);
    textMax->SetText(Translate("shop_manager_card_max_count", left));
    buyBtn->SetInteractable(links.shopSo.CanBuyManagerCard(managerType));
    if (buyBtn->IsInteractable()) {
        ShopRow::OnRefresh();
    } else {
        // The price label doubles as the reason why the button is off: the first tip when no cards
        // are left, the second when some are left but cannot be bought now.
        textPrice->SetText(Translate(left <= 0 ? "shop_buy_manager_tip1" : "shop_buy_manager_tip2"));
    }
}

void ShopSmallTownManagerCardItem::OnPurchase() {
    if (!CheckPrice()) return;
    const bool isBought = links.shopSo.BuyManagerCard(shopObject, managerType);
    noticeSE.Raise(Translate(isBought ? "notice_tip_2" : "notice_tip_3"));
}

void ShopSmallTownManagerCardItem::ShowManagerInfo() const {
    // Set before the page is raised, because the message carries only the page and the show mode,
    // not the manager.
    managerSo.CurrentActiveManagerType = managerType;
    uiShowSE.Raise({UI_TYPE::ManagerInfoInShop, UI_SHOW_TYPE::ADD_SHOW});
}

void SmallTownShopManagerCard::OnEnable() {
    shopSo.GetRandomManager(SlotCount());
    OnRefresh();
}

void SmallTownShopManagerCard::OnRefresh() {
    const std::vector<MANAGER_TYPE>& offer = shopSo.GetOfferedManagers();
    body->SetActive(!offer.empty());
    for (std::size_t slot = 0; slot < shopBoxItems.size(); ++slot) {
        ShopSmallTownManagerCardItem& item = *shopBoxItems[slot];
        item.SetActive(slot < offer.size());
        // With five slots and an offer of three, slots 0 to 2 take a manager, while 3 and 4 are
        // hidden and keep their former one.
        if (slot < offer.size()) item.managerType = offer[slot];
        item.OnRefresh();
    }
    refreshTimeText->SetText(
        Translate("shop_manager_card_refresh", Helper::CreateCountDownFormatText(shopSo.GetManagerRefreshCountDown())));
}

void SmallTownShopManagerCard::Interval() {
    // An expired offer takes the same path as a paid roll, since no price is taken there.
    if (shopSo.GetManagerRefreshCountDown() <= 0) DiamondRefresh();
}

void SmallTownShopManagerCard::DiamondRefresh() {
    shopSo.RandomManager(SlotCount());
    OnRefresh();
}

}  // namespace merrodale
