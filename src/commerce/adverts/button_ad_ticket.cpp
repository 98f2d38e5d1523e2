/*
 * Chooses which of four faces the button shows and turns a tap into the page's reward. The page
 * first calls the long OnRefresh, which stores the placement and the end of the wait; after that
 * the short one recomputes the face from the clock, the VIP state and the ticket balance. A tap is
 * settled at once for a VIP or a ticket holder, and otherwise when the advert reports success.
 * Both ways end in AfterPlayAd.
 */
#include "commerce/adverts/button_ad_ticket.h"

#include "commerce/adverts/interstitial_video_manager.h"
#include "commerce/adverts/reward_video_log_manager.h"
#include "engine/scene/engine.h"
#include "engine/widgets/text.h"
#include "infrastructure/analytics/event_log_manager.h"
#include "infrastructure/global_data_manager.h"
#include "infrastructure/helpers/helper.h"
#include "infrastructure/helpers/number_text.h"
#include "infrastructure/native/orvane_system.h"
#include "infrastructure/save/game_data.h"
#include "infrastructure/save/storage_data_so.h"

namespace merrodale {

ButtonAdTicket::ButtonAdTicket(GlobalDataManager& globalData, OrvaneSystem& orvaneSystem,
                               InterstitialVideoManager& interstitials, RewardVideoLogManager& videoLog,
                               const EventLogManager& eventLog, Channel<>& balanceUpdatedSE)
    : globalData(globalData),
      orvaneSystem(orvaneSystem),
      interstitials(interstitials),
      videoLog(videoLog),
      eventLog(eventLog),
      balanceUpdatedSE(balanceUpdatedSE) {}

bool ButtonAdTicket::IsFree() const {
    return globalData.StorageDataSo.GameData->IsNoAd();
}

void ButtonAdTicket::OnRefresh(const std::string& placement, const std::string& desc, std::int64_t waitEnd) {
    adChannel = (globalData.IsInWestWorld() ? "west_world_" : "main_world_") + placement;
    endTime = waitEnd;
    for (Text* label : textDesc) {
        label->SetText(desc);
    }
    OnRefresh();
}

// The order of the tests is the priority: a wait hides everything else, and a VIP is never shown
// the ticket face even with tickets in hand. With endTime left at 0 the wait is negative, so there
// is no countdown.
void ButtonAdTicket::OnRefresh() {
    const BaseAmount& tickets = *globalData.StorageDataSo.ADTicketBalance;
    const std::int64_t wait = endTime - Helper::Time(GetEngine().GetClock());
    const Node* face = wait > 0                   ? objwaitTime
                       : IsFree()                 ? objButtonVip
                       : tickets.CanDecrAmount(1) ? objButtonAdTicket
                                                  : objButtonPlayAd;
    for (Node* each : {objButtonPlayAd, objButtonAdTicket, objButtonVip, objwaitTime}) {
        each->SetActive(each == face);
    }
    if (face == objwaitTime) waitTimeText->SetText(Translate("ADWaitTime", Helper::CreateCountDownFormat(wait)));
    if (face == objButtonAdTicket) textPrice->SetText("1/" + ToShortString(tickets.Amount));
}

void ButtonAdTicket::OnEnable() {
    // On a node that is already showing, this runs before the faces have been built.
    if (objwaitTime) OnRefresh();
}

/// Not only for the countdown: tickets are spent elsewhere, and an advert-free period runs out.
void ButtonAdTicket::OnUpdate(float deltaTime) {
    constexpr float kRefreshPeriod = 0.5f;
    timer += deltaTime;
    if (timer <= kRefreshPeriod) return;
    // Subtracting the period instead of zeroing the timer carries the remainder over: with frames
    // of 0.2 s the timer passes 0.5 at 0.6, and 0.1 counts towards the next refresh.
    timer -= kRefreshPeriod;
    OnRefresh();
}

void ButtonAdTicket::OnClick() {
    // Read once, so that the payment and the channel in the log agree. The test below stops at
    // isFree, so a VIP spends no ticket; TryDecrAmount both checks and takes the ticket.
    const bool isFree = IsFree();
    if (isFree || globalData.StorageDataSo.ADTicketBalance->TryDecrAmount(1)) {
        balanceUpdatedSE.Raise();
        eventLog.EventLog("free_ad_" + adChannel, {{"channel", isFree ? "vip" : "ad_ticket"}});
        AfterPlayAd();
        return;
    }
    // The result comes later, when the button may be gone, hence the handle. Any result but 1
    // leaves things as they were, with no reward.
    orvaneSystem.GameShowRewardVideoAd(adChannel, [self = Handle(this)](int isSuccess, const std::string&) {
        if (self && isSuccess == 1) self->SuccessPlayAd();
    });
}

// Counted before the reward, which is saved once it has been granted.
void ButtonAdTicket::SuccessPlayAd() {
    interstitials.Refresh();
    videoLog.LogRvCount();
    AfterPlayAd();
}

// The save is only requested here and happens at the end of the frame, so it also holds what
// OnClickEvent grants on the next line.
void ButtonAdTicket::AfterPlayAd() {
    OnRefresh();
    globalData.StorageDataSo.SaveByTheFrameEnd();
    OnClickEvent();
}

}  // namespace merrodale
