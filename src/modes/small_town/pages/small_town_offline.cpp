/*
 * Fills the dialog that pays out the town's offline income and sends the reward. OnCreate sets the
 * duration, the limit and the two buttons once, while OnRefresh renews the reward alone and can be
 * called again while the page is open. Payment ends in SendRewardAndClose, where offlineSo applies
 * the multiple.
 */
#include "modes/small_town/pages/small_town_offline.h"

#include "commerce/adverts/button_ad_ticket.h"
#include "commerce/rewards/reward_send_so.h"
#include "commerce/shop/button_diamond.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/text.h"
#include "factory/income/offline_so.h"
#include "infrastructure/analytics/event_log_manager.h"
#include "infrastructure/common_type/reward_kinds.h"
#include "infrastructure/helpers/helper.h"
#include "infrastructure/helpers/number_text.h"
#include "infrastructure/helpers/text_icons.h"
#include "ui/pages/dialog_show.h"

namespace merrodale {
namespace {

constexpr int kTripleDiamondPrice = 20;

}  // namespace

void SmallTownOffline::OnCreate() {
    textOfflineDuration->SetText(
        Translate("Town_tip_4", Helper::CreateCountDownFormatText(offlineSo.SmallTownOfflineDuration)));
    // The limit is turned from seconds into hours: 7200 / 3600 gives 2.
    textOfflineLimit->SetText(Translate("offline_tip_4", offlineSo.GetMaxDuration() / 3600));
    buttonAdTicket->OnRefresh("offline_small_town_double", SpriteTag(kExperienceIcon) + " x2");
    buttonDiamond->OnRefresh(kTripleDiamondPrice, SpriteTag(kExperienceIcon) + " x3");
    // The town's shop sells no diamonds, so a player who is short has nowhere to be sent.
    buttonDiamond->GetNode().GetInChildren<Button>()->SetInteractable(buttonDiamond->CanPay());
    OnRefresh();
}

void SmallTownOffline::OnRefresh() {
    textOfflineReward->SetText(ToShortString(offlineSo.GetSmallTownOfflineReward()));
}

void SmallTownOffline::OnCostDiamond() {
    // Adds the town's own event and leaves the rest to the base class.
    eventLog.EventLog("offline_small_town_double_diamond");
    OfflineDialog::OnCostDiamond();
}

void SmallTownOffline::SendRewardAndClose(int multiple) {
    offlineSo.SendSmallTownReward(multiple);
    // The effect takes its starting place from this page's node, so it is started before the
    // dialog closes.
    rewardSendSo.OnShowRewardEffect(CommonType::REWARD_EXPERIENCE, Vec3(CanvasPositionOf(GetNode()), 0));
    dialogShow->OnClose();
}

}  // namespace merrodale
