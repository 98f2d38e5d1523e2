/*
 * Shows the double-income boost on its page and passes the player's clicks on to the rules.
 * OnEnable fills in the advert button and the description, then hands over to OnInterval, which
 * redraws whatever changes with time. Both click handlers change the record first and redraw
 * after, so the page shows the result at once.
 */
#include "progression/boosts/money_up.h"

#include "commerce/adverts/button_ad_ticket.h"
#include "commerce/rewards/reward_send_so.h"
#include "engine/scene/node.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "infrastructure/helpers/helper.h"
#include "progression/boosts/money_up_data.h"
#include "progression/boosts/money_up_so.h"
#include "ui/kit/button_click.h"

namespace merrodale {

void MoneyUpWatchAdCompleteCountItem::SetContent(bool isCompleted) {
    objOn->SetActive(isCompleted);
    objOff->SetActive(!isCompleted);
}

void MoneyUp::OnEnable() {
    buttonAdTicket->OnRefresh(offer.placement, Translate("ad_campaign_tip8"));
    textDesc->SetText(Translate(offer.descriptionKey, moneyUpSo.MoneyUpAddOnceTime() / 60));
    OnInterval();
}

void MoneyUp::OnInterval() {
    const MoneyUpData& boost = moneyUpSo.Data();
    // The share of the longest boost that is left: 5400 of 21600 seconds gives 0.25. Without the
    // casts, integer division would give 0 for anything below the limit.
    imgProgress->value = static_cast<float>(boost.CountDown) / static_cast<float>(moneyUpSo.MoneyUpLimitedTime());
    textCurrentMultiHours->SetActive(boost.IsMoneyUp());
    textCurrentMultiHours->SetText(Helper::CreateCountDownFormat(boost.CountDown));

    // The record's CanClaimBoxReward is about the chest's rest and swaps the chest for its
    // countdown. The method of the same name in the rules counts adverts and decides whether the
    // button reacts.
    objClaimReward->SetActive(boost.CanClaimBoxReward());
    textClaimRewardCountdown->SetActive(!boost.CanClaimBoxReward());
    textClaimRewardCountdown->SetText(
        Translate("ad_campaign_tip9", Helper::CreateCountDownFormat(boost.CanClaimCountDown)));
    for (int i = 0; i < std::ssize(moneyUpWatchAdCompleteCountItems); ++i)
        moneyUpWatchAdCompleteCountItems[i]->SetContent(i < boost.HasWatchedAd);
    buttonClaimReward->SetInteractable(moneyUpSo.CanClaimBoxReward());
}

void MoneyUp::OnClickAddMoneyUpDuration() {
    moneyUpSo.AddMoneyUpDuration();
    OnInterval();
}

void MoneyUp::OnClickClaimBoxReward() {
    moneyUpSo.SendPremiumChest();
    rewardSendSo.OnSendReward(offer.boxId);
    OnInterval();
}

}  // namespace merrodale
