/*
 * Runs the investor's and the bus's pages. OnEnable fills a page from the saved data and the
 * configuration, and the answers write the result back to the saved spot. Other parts learn of it
 * through channels.
 */
#include "progression/offers/visitor_pages.h"

#include "commerce/adverts/button_ad_ticket.h"
#include "commerce/rewards/reward_send_so.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/text.h"
#include "factory/orders/order_manager.h"
#include "infrastructure/common_type/reward_kinds.h"
#include "infrastructure/config/global_config_data_manager.h"
#include "infrastructure/helpers/number_text.h"
#include "infrastructure/helpers/text_icons.h"
#include "infrastructure/save/storage_data_so.h"
#include "progression/offers/ad_spot_data_so.h"
#include "progression/offers/shopping_bus_data.h"
#include "progression/tutorial/guide_so.h"
#include "ui/pages/dialog_show.h"

namespace merrodale {

void VipInvestor::OnEnable() {
    // Any type but DIAMOND, NONE included, is shown as the coin investor.
    const bool bringsDiamonds = storage.VipInvestorData->VipInvestorType == VIP_INVESTOR_TYPE::DIAMOND;
    // The reward's id and kind are kept for OnClickObtain, so OnEnable must have run before the
    // player can accept.
    vipAd = bringsDiamonds ? "vipInvestor0" : "vipInvestor1";
    rewardType = bringsDiamonds ? CommonType::REWARD_DIAMOND : CommonType::REWARD_COIN;
    const double amount = rewardSendSo.GetRewardAmount(vipAd).At(rewardType);

    objCoinInvestor->SetActive(!bringsDiamonds);
    objDiamondInvestor->SetActive(bringsDiamonds);
    textInvestCount->SetText(
        Format("<sprite={0}> {1}", bringsDiamonds ? kDiamondIcon : config.GetCoinIcon(), ToShortString(amount)));
    buttonAdTicket->OnRefresh(bringsDiamonds ? "vip_diamond" : "vip_cash", Translate("speed_up_tip_2"));
}

void VipInvestor::OnClickObtain() {
    // The reward is sent before SendAway, which resets the saved type.
    rewardSendSo.OnSendReward(vipAd);
    rewardSendSo.OnShowRewardEffect(rewardType, Vec3(CanvasPositionOf(GetNode()), 0));
    SendAway(VIP_INVESTOR_STATUS::LEVEL);
    guideSo.CheckGuideVip1();
    GetNode().Get<DialogShow>()->OnClose();
}

// Both answers end here and differ only in the mood. The channel is raised last, so its listeners
// find the spot fully updated.
void VipInvestor::SendAway(VIP_INVESTOR_STATUS mood) {
    VipInvestorData& investor = *storage.VipInvestorData;
    investor.IsClicked = true;
    investor.VipInvestorType = VIP_INVESTOR_TYPE::NONE;
    investor.VipInvestorState = mood;
    investor.KeepEndTimeStamp = BaseAdSpotData::kNever;
    vipInvestorSe.Raise();
}

void ShoppingBus::OnEnable() {
    // OnClickObtain reads the same configured count, so the number promised is the number asked
    // for.
    textGuestCount->SetText(Translate("bus_guests", config.GetShoppingBusDataSo().ShoppingBusPeopleCount));
    buttonAdTicket->OnRefresh("bus", Translate("speed_up_tip_2"));
}

void ShoppingBus::OnClickObtain() {
    // With no OrderManager no guests are added, but the spot still counts as clicked and the
    // camera change is still raised.
    if (OrderManager* shop = OrderManager::Instance(GetEngine()))
        shop->AddBusNormalGuest(config.GetShoppingBusDataSo().ShoppingBusPeopleCount);
    storage.ShoppingBusData->IsClicked = true;
    cameraViewChangeSe.Raise({CAMERA_VIEW_TYPE::BUS});
}

void ShoppingBus::OnClickRefuse() {
    storage.ShoppingBusData->IsClicked = true;
}

}  // namespace merrodale
