/*
 * Keeps the menu entry's countdown current and shows or hides its bubble. The record is asked for
 * anew on each check, and isCalling remembers the bubble's last state, so that clips start only
 * when it changes.
 */
#include "progression/hud/boost_entry.h"

#include "engine/animation/clip_player.h"
#include "engine/core/clock.h"
#include "engine/scene/node.h"
#include "engine/widgets/text.h"
#include "infrastructure/helpers/helper.h"
#include "progression/boosts/money_up_data.h"

namespace merrodale {
namespace {

constexpr int kBubbleSeconds = 10;

}  // namespace

void BoostEntry::CheckMoneyUpCountDown() {
    objMoneyUpCountDown->SetActive(boost().IsMoneyUp());
    textMoneyUpCountDown->SetText(Helper::CreateCountDownFormat(boost().CountDown));

    const LocalTime now = clock.LocalNow();
    // Seconds into the current minute: 12:34:07 is 45247 seconds into the day, which leaves 7, so
    // the bubble shows. From the tenth second it goes.
    const bool showsBubble = (now - now.Date()) % 60 < kBubbleSeconds;
    if (showsBubble == std::exchange(isCalling, showsBubble)) return;
    if (showsBubble) {
        animationMoneyUp->SetActive(true);
        animationMoneyUp->Play("chuxian");
        animationMoneyUp->Queue("loop");
    } else {
        // Reads isCalling when the clip ends, not when it starts, so a bubble called back in the
        // meantime is not switched off.
        animationMoneyUp->Play("xiaoshi").Then(*this, [this] { animationMoneyUp->SetActive(isCalling); });
    }
}

}  // namespace merrodale
