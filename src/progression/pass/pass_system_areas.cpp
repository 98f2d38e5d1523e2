/*
 * Fills the three parts of the pass page from the manager's figures and keeps no numbers of its
 * own. The header shows seeds towards the next level, and the two lists get only their row counts
 * and countdowns here. RefreshTime stands apart so that a countdown can be updated without
 * resetting its list.
 */
#include "progression/pass/pass_system_areas.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/widgets/recycling_list.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "infrastructure/helpers/helper.h"
#include "progression/pass/pass_system_manager.h"

namespace merrodale {

void PassSystemRewardProcess::OnRefresh() {
    const auto [level, amount, need] = pass.GetWeedSeedLevelProcess();
    passRewardProcess->value = static_cast<float>(amount) / static_cast<float>(need);
    passRewardProcessText->SetText(Format("{0}/{1}", amount, need));
    passRewardLevel->SetText(Translate("pass_level", level));
}

void PassSystemTaskArea::OnRefresh() {
    PassTaskSystem->SetCount(static_cast<int>(pass.passTaskSystemDataSo.TaskSystemDataObjects.size()));
    RefreshTime();
}

void PassSystemTaskArea::RefreshTime() {
    passTimeText->SetText(Translate("pass_task_end_time", Helper::CreateCountDownFormat(pass.TaskDownTime())));
}

void PassSystemRewardArea::OnEnable() {
    OnRefresh();
    // Scrolls only after OnRefresh has set the row count, so the target row exists.
    PassRewardSystem->ScrollTo(RowOfInterest());
}

void PassSystemRewardArea::OnRefresh() {
    // The last row stands for every level beyond the table.
    PassRewardSystem->SetCount(pass.maxIndex + 1);
    RefreshTime();
}

void PassSystemRewardArea::RefreshTime() {
    const auto [firstDay, lastDay] = pass.GetTime();
    passTimeText->SetText(Translate("pass_reward_end_time", Helper::CreateCountDownFormat(pass.PassDownTime())));
    passTimeText2->SetText(Translate("pass_reward_end_time1", firstDay, lastDay));
}

int PassSystemRewardArea::RowOfInterest() const {
    const auto hasReward = [this](int level) {
        return pass.CouldCollectReward(level, false, false).CanCollect() ||
               pass.CouldCollectReward(level, true, false).CanCollect();
    };
    // With a table of 30 levels, level 7 reached and levels 1 to 3 collected on both tracks, the
    // search stops at 4 and returns row 3. If nothing earlier waits it ends at 7, row 6. The
    // open-ended row is never the target, since the search stops at maxIndex.
    int level = 1;
    while (level < std::min(pass.Level(), pass.maxIndex) && !hasReward(level))
        ++level;
    return level - 1;
}

}  // namespace merrodale
