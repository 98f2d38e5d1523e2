/*
 * Keeps the milestone board current. Every refresh rewrites the countdown, the bar and the
 * progress text, while the stars, the icon and the log entry wait for the number of reached
 * milestones to change.
 */
#include "modes/west_world/pages/west_world_milestone_area.h"

#include <utility>

#include "engine/widgets/image.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "infrastructure/analytics/event_log_manager.h"
#include "infrastructure/helpers/helper.h"
#include "infrastructure/helpers/number_text.h"
#include "infrastructure/helpers/text_icons.h"
#include "modes/west_world/west_world_manager.h"
#include "modes/west_world/west_world_milestone_data_so.h"
#include "ui/kit/pictures.h"

namespace merrodale {

void WestWorldMilestoneArea::OnCreate() {
    manager.SetCurrentRound();
    eventLog.EventLog("westworld_enterMap");
}

void WestWorldMilestoneArea::SetShowState() {
    countDownText->SetText(Helper::CreateCountDownFormatTextWithDayHourMinutes(manager.GetTime2WestEnd()));

    // Sampled before anything is read, so that the bar, the text and the stars count the latest
    // balance.
    manager.SampleMaxDollar();
    milestoneProgress->value = westWorldMilestoneSo.GetCurrentProgress();
    progressText->SetText(Format("{0} {1}/{2}", SpriteTag(kWestWorldCoinIcon),
                                 ToShortString(westWorldMilestoneSo.GetMilestoneMaxDollar()),
                                 ToShortString(westWorldMilestoneSo.GetCurrentMilestoneNeedDollar())));

    const int reached = westWorldMilestoneSo.GetCurrentFinishMilestoneCount();
    // The index starts at 0 and reached + 1 is at least 1, so the first refresh always goes on.
    // With two reached it stores 3, and later refreshes stop here until a third makes it 4.
    if (std::exchange(currentUnfinishMilestoneIndex, reached + 1) == reached + 1) return;
    milestoneItems->SetLit(reached);
    milestoneIcon->SetSprite(
        milestoneSo.IconOf(westWorldMilestoneSo.GetMilestoneReward(westWorldMilestoneSo.GetNextMilestone())));
    if (reached > 0) eventLog.EventLog("westworld_milestone_getCount", {{"count", reached}});
}

}  // namespace merrodale
