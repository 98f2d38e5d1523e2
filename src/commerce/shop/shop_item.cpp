/*
 * Fills in the changing texts of the shop's currency rows, and swaps the diamond pack between its
 * advert button and its countdown.
 */
#include "commerce/shop/shop_item.h"

#include "commerce/adverts/button_ad_ticket.h"
#include "commerce/shop/shop_so.h"
#include "engine/scene/node.h"
#include "engine/widgets/text.h"
#include "infrastructure/helpers/helper.h"
#include "infrastructure/helpers/number_text.h"

namespace merrodale {

void ShopItem::OnRefresh() {
    ShopRow::OnRefresh();
    textReward->SetText(RewardText());
}

void ShopCoinTimeItem::OnRefresh() {
    ShopItem::OnRefresh();
    // The table holds seconds and the text shows minutes: 3600 becomes 60.
    textTime->SetText(Translate("shop_tip_18", ToShortString(TableAmount() / 60)));
}

// Does not call the base refresh, because textPrice carries the countdown here. Button and
// countdown are never shown together: at 0 the button is back.
void ShopDiamondItem::OnRefresh() {
    const std::int64_t countDown = links.shopSo.GetCountDown(shopObject);
    textReward->SetText(RewardText());
    buttonAdTicket->SetActive(countDown <= 0);
    buttonAdTicket->OnRefresh("free_diamond", "GET");
    objCountDown->SetActive(countDown > 0);
    textPrice->SetText(Helper::CreateCountDownFormat(countDown));
}

}  // namespace merrodale
