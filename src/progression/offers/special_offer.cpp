/*
 * Shows the special offer and starts its purchase. OnInterval rewrites the whole page from the
 * shop and the saved data, so it can run at any time and needs no memory of the last call.
 * OnSendReward grants nothing itself; OnBought follows once the product has been granted.
 */
#include "progression/offers/special_offer.h"

#include "commerce/purchases/iap_so.h"
#include "commerce/rewards/reward_send_so.h"
#include "commerce/shop/shop_so.h"
#include "engine/scene/node.h"
#include "engine/widgets/text.h"
#include "infrastructure/common_type/product_ids.h"
#include "infrastructure/common_type/reward_kinds.h"
#include "infrastructure/save/game_data.h"
#include "infrastructure/save/storage_data_so.h"
#include "progression/offers/offer_data.h"

namespace merrodale {

using namespace CommonType;

void SpecialOffer::OnInterval() {
    const std::string price = links.iapSo.GetProductLocalPrice(PRODUCT_ID_SPECIAL_OFFER);
    const std::optional<std::string> struck = StruckPrice(price);
    textPrice->SetText(price);
    // Without a struck price the label is hidden, and the plain price stands alone.
    textPriceNonDiscount->SetActive(struck.has_value());
    textPriceNonDiscount->SetText(struck.value_or(""));
    textCoins->SetText(AmountIn(PRODUCT_ID_SPECIAL_OFFER, REWARD_COIN));
    textDiamonds->SetText(AmountIn(PRODUCT_ID_SPECIAL_OFFER, REWARD_DIAMOND));

    // Time without adverts left over means bought: the button gives way to the tip, and the
    // countdown gets another title.
    const bool isBought = links.storage.GameData->NoAdCountDown > 0;
    transformButton->SetActive(!isBought);
    textTip->SetActive(isBought);
    textCountDownTitle->SetText(Translate(isBought ? "menu_tip_17" : "menu_tip_11"));
    textCountDown->SetText(TimeLeft(*links.storage.SpecialOfferData));
}

void SpecialOffer::OnSendReward() {
    links.shopSo.OnBuyProduct(PRODUCT_ID_SPECIAL_OFFER);
}

void SpecialOffer::OnBought() {
    // These are only the flying effects, started before the page closes; no balance is changed
    // here.
    FlyFromButton(REWARD_COIN, RewardSendSo::kUsualEffectCount);
    FlyFromButton(REWARD_DIAMOND, RewardSendSo::kUsualEffectCount);
    Close();
}

}  // namespace merrodale
