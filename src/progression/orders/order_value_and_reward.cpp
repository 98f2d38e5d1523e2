/*
 * Fills the card from one order in a single pass that keeps nothing between calls: the header
 * draws the customer, then come the need, the reward block and the amounts. The widget pointers
 * must be set before the first refresh with an order.
 */
#include "progression/orders/order_value_and_reward.h"

#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "factory/orders/order_data.h"
#include "factory/orders/order_state_so.h"
#include "infrastructure/config/global_config_data_manager.h"
#include "infrastructure/helpers/number_text.h"

namespace merrodale {

void OrderHeader::Show(const OrderObject& order) const {
    avatar->SetSprite(OrderStateSo::headAtlas(order.AvatarId));
    vipMark->SetActive(order.IsVip);
}

void OrderValueAndReward::Refresh(const OrderObject* order) {
    if (order == nullptr) return;
    orderHeader.Show(*order);
    const OrderNeed need = order->GetNeedTypeAndCount();
    imageOrderType->SetSprite(OrderStateSo::orderTypeAtlasAsset(need.type));
    textOrderValue->SetText(NumberText(need.target));

    // The normal block shows only when neither flag is set. The other two do not exclude each
    // other: an order with both flags shows both.
    normalReward->SetActive(!order->IsBoxReward && !order->IsGiveCarnivalReward);
    boxReward->SetActive(order->IsBoxReward);
    carnivalReward->SetActive(order->IsGiveCarnivalReward);

    // IsLookAD doubles the coins and hire cards alone: 2 cards show as 4, while cake and liquor
    // keep their plain balance.
    const int multiple = order->IsLookAD ? 2 : 1;
    textOrderCoin->SetText(
        Format("<sprite={0}> {1}", config.GetCoinIcon(), ToShortString(order->RewardCoinAmount * multiple)));
    textOrderHireCard->SetText(
        Format("<size=50><sprite={0}></size> {1}", config.GetHireCoinIcon(), order->RewardHireCardAmount * multiple));
    textWeedCake->SetActive(order->RewardWeedCakeBalance > 0);
    textWeedCake->SetText(Format("<size=52><sprite=13></size> {0}", order->RewardWeedCakeBalance));
    textWeedLiquor->SetActive(order->RewardWeedLiquorBalance > 0);
    textWeedLiquor->SetText(Format("<size=52><sprite=14></size> {0}", order->RewardWeedLiquorBalance));
}

}  // namespace merrodale
