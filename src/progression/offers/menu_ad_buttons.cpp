/*
 * Keeps the buttons of timed offers up to date at each tick. A boost picks one of its two faces by
 * whether its count-down is above 0; a plain offer shows itself while its window is open.
 */
#include "progression/offers/menu_ad_buttons.h"

#include "engine/scene/node.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "infrastructure/helpers/helper.h"
#include "progression/offers/activity_window.h"

namespace merrodale {

void MenuAdBoost::OnInterval(const ActivityWindow& window, std::int64_t countDown, std::int64_t now) {
    const bool isRunning = countDown > 0;
    // Raises the channel at a change of face only, not at every tick.
    if (isRunning != main2->IsActive()) {
        main1->SetActive(!isRunning);
        main2->SetActive(isRunning);
        statusUpdatedSE.Raise();
    }
    if (isRunning) {
        constexpr std::size_t kHoursAndColon = 3;
        textCountDown->SetText(Helper::CreateCountDownFormat(countDown).substr(kHoursAndColon));
    } else if (window.IsOpenAt(now)) {
        // A start of 1000 and a duration of 60 give 0.75 at 1015.
        imageProgress->value =
            static_cast<float>(window.ActivityStartTimestamp - now + showDuration) / static_cast<float>(showDuration);
    }
}

void MenuAdBoost::OnClick() const {
    if (main1->IsActive()) uiShowSe.Raise({page, UI_SHOW_TYPE::HIDE_SHOW, true});
}

void MenuAdOffer::OnInterval(const ActivityWindow& window, std::int64_t now) {
    SetActive(window.IsOpenAt(now));
    if (window.IsOpenAt(now)) textCountDown->SetText(Helper::CreateCountDownFormat(window.ActivityEndTimestamp - now));
}

}  // namespace merrodale
