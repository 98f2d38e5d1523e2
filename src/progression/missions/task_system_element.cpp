/*
 * Shows one mission as a row of the page: capped count, bar, icon, reward text and claim button.
 * SetContent stores the mission through Show before anything asks for its reward, and
 * OnClickReceive later collects that stored mission.
 */
#include "progression/missions/task_system_element.h"

#include <algorithm>

#include "commerce/rewards/reward_data_so.h"
#include "commerce/rewards/reward_send_so.h"
#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "infrastructure/common_type/reward_kinds.h"
#include "infrastructure/config/global_config_data_manager.h"
#include "infrastructure/global_data_manager.h"
#include "infrastructure/helpers/number_text.h"
#include "infrastructure/helpers/text_icons.h"
#include "ui/kit/button_click.h"

namespace merrodale {

void TaskSystemElement::SetContent(const TaskSystemObject& mission) {
    // A count beyond the target is capped in the text, so 7 of 5 reads 5/5.
    Show(mission, std::min(mission.TaskSystemStateObject->Count, mission.TaskSystemDataObject.Count));
    imgTaskProgress->value = mission.Progress();
    imgIcon->SetSprite(RewardSprite());
    btnReceive->SetInteractable(mission.CanReceive());

    const RewardObject& reward = FirstReward();
    // A box has a fixed text without an amount, so the icon and number below are skipped.
    if (reward.RewardType == CommonType::REWARD_BOX) {
        textTaskRewardCount->SetText(Translate("task_reward_box"));
        return;
    }
    const int icon = GetTextIconId(reward.RewardType, links.globalData.IsInWestWorld());
    // Rewards counted as coin time use a sentence of their own; both sentences receive the same
    // icon and shortened amount.
    const bool isTimed = reward.RewardIncrType == CommonType::REWARD_INCR_TYPE_COIN_TIME;
    textTaskRewardCount->SetText(Translate(isTimed ? "task_reward_time_tip" : "task_reward_tip",
                                           Format("<sprite={0}> {1}", icon, ToShortString(reward.RewardAmount))));
}

void TaskSystemElement::OnClickReceive() {
    // The button's node is where the reward effect starts. TaskReceived checks the mission again,
    // so a tap on an unfinished one pays nothing.
    Receive(btnReceive->GetNode());
}

}  // namespace merrodale
