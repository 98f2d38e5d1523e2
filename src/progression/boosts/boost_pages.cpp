/*
 * Carries out the player's choice on the two boost pages. Accepting passes the end of the spell,
 * now plus a fixed duration, to the saved data, then raises the page's channel and closes the
 * dialog on the same node.
 */
#include "progression/boosts/boost_pages.h"

#include "commerce/adverts/button_ad_ticket.h"
#include "engine/core/clock.h"
#include "engine/scene/engine.h"
#include "infrastructure/common_type/tuning.h"
#include "infrastructure/save/storage_data_so.h"
#include "progression/boosts/no_sleep_data.h"
#include "progression/boosts/speed_up_data.h"
#include "ui/pages/dialog_show.h"

namespace merrodale {

void SpeedUp::OnEnable() {
    buttonAdTicket->OnRefresh("speed_double", Translate("speed_up_tip_2"));
}

void SpeedUp::OnSpeedUp() {
    const std::int64_t now = GetEngine().GetClock().Now();
    storage.SpeedUpData->SetAsSpeedUp(now + CommonType::SPEED_UP_DURATION, now);
    // Raised after the data is set, so that a listener reading it finds the new spell.
    speedUpSE.Raise();
    // Closes the dialog directly: this page's own OnClose would call SetAsEnd on the spell just
    // started.
    GetNode().Get<DialogShow>()->OnClose();
}

void SpeedUp::OnClose() {
    storage.SpeedUpData->SetAsEnd(GetEngine().GetClock().Now());
    GetNode().Get<DialogShow>()->OnClose();
}

void NoSleep::OnEnable() {
    buttonAdTicket->OnRefresh("no_sleep", Translate("speed_up_tip_2"));
}

void NoSleep::OnNoSleep() {
    const std::int64_t now = GetEngine().GetClock().Now();
    storage.NoSleepData->SetAsNoSleep(now + CommonType::NO_SLEEP_DURATION, now);
    noSleepSE.Raise();
    GetNode().Get<DialogShow>()->OnClose();
}

}  // namespace merrodale
