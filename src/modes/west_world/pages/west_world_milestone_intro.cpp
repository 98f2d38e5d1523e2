/*
 * Shows the time until the mode opens, behind the StartAt label, or the bare time if the state is
 * OPEN; the interval channel repeats this while the page is up.
 */
#include "modes/west_world/pages/west_world_milestone_intro.h"

#include "engine/widgets/text.h"
#include "infrastructure/helpers/helper.h"
#include "modes/west_world/west_world_manager.h"

namespace merrodale {

void WestWorldMilestoneIntro::RefreshCountDown() {
    const std::string left = Helper::CreateCountDownFormatTextWithDayHourMinutes(manager.GetTime2WestOpen());
    countDownText->SetText(manager.WestWorldState == WEST_WORLD_STATE::OPEN ? left
                                                                            : Translate("StartAt") + ": " + left);
}

}  // namespace merrodale
