/*
 * Fills the dialog about what was earned while the game was closed, and pays it out. OnCreate
 * writes the duration and sets up the advert and diamond buttons once, then leaves the reward and
 * its limit to OnRefresh, which can be repeated. Paying out ends in SendRewardAndClose, which also
 * closes the dialog.
 */
#include "progression/hud/offline.h"

#include "commerce/adverts/button_ad_ticket.h"
#include "commerce/rewards/reward_send_so.h"
#include "commerce/shop/button_diamond.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/text.h"
#include "factory/income/offline_so.h"
#include "infrastructure/analytics/event_log_manager.h"
#include "infrastructure/common_type/reward_kinds.h"
#include "infrastructure/common_type/tuning.h"
#include "infrastructure/helpers/helper.h"
#include "infrastructure/helpers/number_text.h"
#include "ui/pages/dialog_show.h"

namespace merrodale {

Offline::Offline(OfflineSo& offlineSo, const RewardSendSo& rewardSendSo, const EventLogManager& eventLog)
    : offlineSo(offlineSo), rewardSendSo(rewardSendSo), eventLog(eventLog) {}

void Offline::OnCreate() {
    textOfflineDuration->SetText(
        Translate("offline_tip_5", Helper::CreateCountDownFormatText(offlineSo.GetGameOfflineDuration())));
    buttonAdTicket->OnRefresh("offline_double", Translate("ad_campaign_tip8"));
    buttonDiamond->OnRefresh(CommonType::OFFLINE_DIAMOND_COST, Translate("ad_campaign_tip10"));
    OnRefresh();
}

void Offline::OnRefresh() {
    // With nothing to show, the texts are left as they are.
    if (!offlineSo.CanShowOffline()) return;
    textOfflineReward->SetText(ToShortString(offlineSo.GetOfflineReward()));
    // The limit is kept in seconds and shown in hours: 7200 / 3600 gives 2.
    textOfflineLimit->SetText(Translate("offline_tip_4", offlineSo.GetMaxDuration() / 3600));
}

// Only adds the log entry; the cost itself is handled by OfflineDialog.
void Offline::OnCostDiamond() {
    eventLog.EventLog("offline_double_diamond");
    OfflineDialog::OnCostDiamond();
}

// The reward is handed over before anything is shown. The effect starts from the dialog's own
// place on the canvas, so that position is read before OnClose, which has to stay last.
void Offline::SendRewardAndClose(int multiple) {
    offlineSo.SendReward(multiple);
    rewardSendSo.OnShowRewardEffect(CommonType::REWARD_COIN, Vec3(CanvasPositionOf(GetNode()), 0));
    dialogShow->OnClose();
}

}  // namespace merrodale
