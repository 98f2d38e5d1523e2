/*
 * Fills the material offer's page with the local price, the reward's diamonds and the time left.
 * OnEnable runs OnInterval too, so the texts are set as soon as the page is enabled.
 */
#include "progression/offers/material_offer.h"

#include "commerce/purchases/iap_so.h"
#include "commerce/rewards/reward_send_so.h"
#include "commerce/shop/shop_so.h"
#include "engine/widgets/text.h"
#include "infrastructure/common_type/product_ids.h"
#include "infrastructure/common_type/reward_kinds.h"
#include "infrastructure/save/storage_data_so.h"
#include "progression/offers/offer_data.h"

namespace merrodale {

using namespace CommonType;

void MaterialOffer::OnInterval() {
    textPrice->SetText(links.iapSo.GetProductLocalPrice(PRODUCT_ID_MATERIAL_OFFER));
    textDiamonds->SetText(AmountIn(PRODUCT_ID_MATERIAL_OFFER, REWARD_DIAMOND));
    textCountDown->SetText(Translate("menu_tip_15", TimeLeft(*links.storage.MaterialOfferData)));
}

void MaterialOffer::OnSendReward() {
    // Only starts the purchase; the diamonds fly and the page closes in OnBought.
    links.shopSo.OnBuyProduct(PRODUCT_ID_MATERIAL_OFFER);
}

void MaterialOffer::OnBought() {
    FlyFromButton(REWARD_DIAMOND, RewardSendSo::kUsualEffectCount);
    Close();
}

}  // namespace merrodale
