/*
 * Runs the milestone page in its two forms: looking at the rewards, with a way to join, and
 * collecting those of a round. OnEnable asks the manager whether there is something to collect and
 * sets every part to match, so it also serves to redraw the page when the state has changed under
 * it. OnJoin and OnCollect refresh the state before they act. Collecting passes the reward ids
 * through GlobalDataManager to the package page, which grants them.
 */
#include "modes/west_world/pages/west_world_milestone_page.h"

#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "infrastructure/analytics/event_log_manager.h"
#include "infrastructure/flow/scene_persistence.h"
#include "infrastructure/global_data_manager.h"
#include "infrastructure/helpers/helper.h"
#include "infrastructure/helpers/number_text.h"
#include "infrastructure/helpers/text_icons.h"
#include "modes/west_world/pages/milestone_reward_item.h"
#include "modes/west_world/west_world_data.h"
#include "modes/west_world/west_world_manager.h"
#include "modes/west_world/west_world_milestone_data_so.h"
#include "ui/pages/dialog_show.h"

namespace merrodale {

void WestWorldMilestonePage::OnEnable() {
    const bool showGetState = links.manager.CanCollect();
    title->SetText(Translate(showGetState ? "MilestoneRewardGetTitle" : "MilestoneRewardShowTitle"));
    const double best = links.westWorldMilestoneSo.GetMilestoneMaxDollar();
    bestText->SetText(Translate("west_world_best", SpriteTag(kWestWorldCoinIcon) + " " + ToShortString(best)));
    bestText->SetActive(showGetState);
    collectBtn->SetActive(showGetState);
    // Collecting takes away the close button too, which leaves Collect as the button to go on
    // with.
    for (Node* part : {introduce1, introduce2, countDownArea, closeBtn}) {
        part->SetActive(!showGetState);
    }
    // Inside the mode there is nothing to join, so the page is then only for reading.
    joinBtn->SetActive(!showGetState && !links.globalData.IsInWestWorld());
    FillRewards(showGetState);
    RefreshCountDown();
}

void WestWorldMilestonePage::FillRewards(bool showGetState) {
    const WestWorldMilestoneDataSo& milestones = links.westWorldMilestoneSo;
    const int reached = milestones.GetCurrentFinishMilestoneCount();
    // Cell i shows milestone i, which holds because the layout makes one cell for each milestone
    // in the order of the list.
    for (int i = 0; i < std::ssize(rewardItems); ++i) {
        const MilestoneRewardDataObject& milestone = milestones.WestWorldMilestoneDataList[i];
        MilestoneRewardItem& cell = *rewardItems[i];
        cell.SetValue(milestones.GetMilestoneReward(milestone), milestone.DollarCount);
        if (showGetState) {
            // With three reached, cells 0 to 2 are ticked and those from 3 on turn grey.
            cell.InitGetState(i < reached);
        } else {
            // Outside the mode no cell is ticked, whatever the count says.
            cell.InitShowState(i < reached && links.globalData.IsInWestWorld());
        }
    }
}

void WestWorldMilestonePage::RefreshCountDown() {
    const bool isOpen = links.manager.WestWorldState == WEST_WORLD_STATE::OPEN;
    const std::string left = Helper::CreateCountDownFormatTextWithDayHourMinutes(links.manager.GetTime2WestEnd());
    // The EndAt label stands only before the time of an open round.
    countDownText->SetText(isOpen ? Translate("EndAt") + ": " + left : left);
    // Set on each refresh, so a page left open disables Join when the round ends.
    joinBtn->SetInteractable(isOpen);
}

void WestWorldMilestonePage::OnJoin() {
    links.manager.RefreshState();
    // A page left up for days must not carry an old round's score and factory into the next.
    if (links.manager.CanCollect()) {
        // There are rewards waiting, so the page turns into its collecting form and does not load
        // the map.
        OnEnable();
    } else if (links.manager.WestWorldState == WEST_WORLD_STATE::OPEN) {
        ScenePersistence::Instance(GetEngine())->LoadToWestWorld();
    }
}

void WestWorldMilestonePage::OnCollect() {
    // A page left up while the clock went back may offer what is no longer to be collected.
    links.manager.RefreshState();
    if (!links.manager.CanCollect()) {
        OnEnable();
        return;
    }
    // Closing saves. The wipe comes after it, so that it reaches the file together with the rewards, and with the
    // round that they close for good.
    myDialogShow->OnClose();
    GlobalDataManager& globalData = links.globalData;
    // Read before the wipe below, since the milestones reached follow from the score that it
    // clears.
    globalData.PackageRewardIds = links.westWorldMilestoneSo.GetReachedRewardIds();
    globalData.StorageDataSo.WestWorldData->NoteCollected();
    globalData.StorageDataSo.ClearWestWorldData();
    // Raised after the ids are in place, because the package page reads them as it starts. With no
    // milestone reached there is nothing to show and it is not opened.
    if (!globalData.PackageRewardIds.empty()) links.uiShowSe.Raise({UI_TYPE::PackageRewardGet});
    links.eventLog.EventLog("westworld_milestone_getReward");
}

}  // namespace merrodale
