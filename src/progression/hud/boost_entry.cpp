#include "progression/hud/boost_entry.h"

#include "engine/animation/tween.h"
#include "engine/core/clock.h"
#include "engine/scene/node.h"
#include "engine/widgets/text.h"
#include "infrastructure/helpers/helper.h"
#include "progression/boosts/money_up_data.h"

namespace merrodale {
namespace {

constexpr int kBubbleSeconds = 10;

}  // namespace

void BoostEntry::OnInterval() {
    objCountDown->SetActive(boost().IsMoneyUp());
    textCountDown->SetText(Helper::CreateCountDownFormat(boost().CountDown));

    const LocalTime now = clock.LocalNow();
    const bool showsBubble = (now - now.Date()) % 60 < kBubbleSeconds;
    if (showsBubble == bubble->IsActive()) return;
    bubble->SetActive(showsBubble);
    if (showsBubble) {
        bubble->SetLocalScale(0);
        Tween::Scale(*bubble, 1, 0.4f).SetEase(Ease::OutBack);
    }
}

}  // namespace merrodale
