/*
 * Presents one catalogue row: a refresh writes its price, and a tap checks the price, buys through
 * ShopSo and then shows the reward flying. ShopShelves drives the refreshes of what lies under it,
 * so a row here needs no subscription of its own. Reward kinds and amounts are looked up by
 * product id in the reward tables.
 */
#include "commerce/shop/shop_row.h"

#include <algorithm>

#include "commerce/purchases/iap_so.h"
#include "commerce/rewards/reward_data_so.h"
#include "commerce/rewards/reward_send_so.h"
#include "commerce/shop/shop_so.h"
#include "engine/core/numbers.h"
#include "engine/scene/node.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/text.h"
#include "infrastructure/common_type/reward_kinds.h"
#include "infrastructure/global_data_manager.h"
#include "infrastructure/helpers/number_text.h"
#include "infrastructure/helpers/text_icons.h"

namespace merrodale {

using Cost = SHOP_PRODUCT_COST_TYPE;

void ShopShelves::OnRefresh() const {
    for (ShopDisplay* display : GetNode().GetAllInChildren<ShopDisplay>()) {
        display->OnRefresh();
    }
}

void ShopRow::OnRefresh() {
    const std::string amount = " " + ToShortString(shopObject.ProductCostAmount);
    switch (shopObject.ProductCostType) {
        // The store supplies this text, which is why Shelves also refreshes when the store reports
        // that it is initialized.
        case Cost::MONEY: textPrice->SetText(links.iapSo.GetProductLocalPrice(shopObject.ProductId)); break;
        case Cost::TIME: textPrice->SetText(Translate("Free")); break;
        case Cost::DIAMOND: textPrice->SetText(SpriteTag(kDiamondIcon) + amount); break;
        case Cost::EXPERIENCE: textPrice->SetText(SpriteTag(kExperienceIcon) + amount); break;
    }
}

void ShopRow::OnPurchase() {
    if (CheckPrice()) Buy();
}

// Relies on the product having at least one reward row, since front() on an empty list is
// undefined.
const std::string& ShopRow::RewardType() const {
    return links.rewardDataSo.GetRewardObjects(shopObject.ProductId).front().RewardType;
}

double ShopRow::TableAmount() const {
    return links.rewardDataSo.GetRewardObjects(shopObject.ProductId).front().RewardAmount;
}

std::string ShopRow::RewardText() const {
    constexpr int kDiamondPackIcon = 9;
    int icon = GetTextIconId(RewardType(), links.globalData.IsInWestWorld());
    if (RewardType() == CommonType::REWARD_AD_TICKET) icon = kAdTicketIcon;
    if (RewardType() == CommonType::REWARD_DIAMOND) icon = kDiamondPackIcon;
    return SpriteTag(icon) + " " +
           ToShortString(links.rewardSendSo.GetRewardAmount(shopObject.ProductId).At(RewardType()));
}

bool ShopRow::CheckPrice() const {
    if (links.shopSo.CanPay(shopObject)) return true;
    const bool needsDiamonds = shopObject.ProductCostType == Cost::DIAMOND;
    // SmallTownShelves has no diamond shelf, so a SMALL_TOWN_TIME row has nowhere to scroll to and
    // gives just the toast.
    if (needsDiamonds && shopObject.ProductType != SHOP_PRODUCT_TYPE::SMALL_TOWN_TIME)
        links.shopScrollMoveSE.Raise(UI_SUB_TYPE::SHOP_DIAMOND);
    links.toastSE.Raise(Translate(needsDiamonds ? "toast_tip_1" : "toast_tip_experience"));
    return false;
}

Task<bool> ShopRow::Buy() {
    auto purchase = links.shopSo.OnBuyProduct(shopObject);
    const bool isBought = co_await purchase;
    if (isBought) {
        // Flies one icon for each unit up to a cap: an amount of 2 asks for at most 2 icons, and a
        // large one for kUsualEffectCount.
        const int icons = std::min(SaturatingCast(TableAmount()), RewardSendSo::kUsualEffectCount);
        links.rewardSendSo.OnShowRewardEffect(RewardType(), Vec3(CanvasPositionOf(GetNode()), 0), icons);
    }
    co_return isBought;
}

}  // namespace merrodale
