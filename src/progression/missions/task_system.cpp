#include "progression/missions/task_system.h"

#include <algorithm>
#include <stdexcept>

#include "commerce/rewards/reward_art.h"
#include "commerce/rewards/reward_data_so.h"
#include "commerce/rewards/reward_send_so.h"
#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "infrastructure/common_type/reward_kinds.h"
#include "infrastructure/config/global_config_data_manager.h"
#include "infrastructure/global_data_manager.h"
#include "infrastructure/helpers/number_text.h"
#include "infrastructure/helpers/text_icons.h"
#include "ui/kit/button_click.h"

namespace merrodale {

void MissionView::Show(const TaskSystemObject& mission, std::int64_t shownCount) {
    taskSystemObject = mission;
    textTaskDesc->SetText(Translate(mission.TaskRewardId));
    textTaskProgress->SetText(Format("{0}/{1}", shownCount, mission.TaskSystemDataObject.Count));
}

std::string MissionView::RewardSprite() const {
    const RewardObject& reward = FirstReward();
    const bool isBox = reward.RewardType == CommonType::REWARD_BOX;
    return RewardIcon(links.boxes, isBox ? reward.BoxId : reward.RewardType, links.globalData.IsInWestWorld());
}

void MissionView::Receive(Node& source) {
    // Collecting refreshes this view, which then shows the next mission.
    const std::string rewardType = FirstReward().RewardType;
    const Vec3 position(CanvasPositionOf(source), 0);
    if (links.taskSystemSo.TaskReceived(*taskSystemObject)) links.rewardSendSo.OnShowRewardEffect(rewardType, position);
}

const RewardObject& MissionView::FirstReward() const {
    const std::string& rewardId = taskSystemObject.value().TaskRewardId;
    const auto rows = links.config.GetRewardDataSo().GetRewardObjects(rewardId);
    if (rows.empty()) throw std::out_of_range("the reward table has no " + rewardId);
    return rows.front();
}

void TaskSystemElement::SetContent(const TaskSystemObject& mission) {
    Show(mission, std::min(mission.TaskSystemStateObject->Count, mission.TaskSystemDataObject.Count));
    imgTaskProgress->value = mission.Progress();
    imgIcon->SetSprite(RewardSprite());
    btnReceive->SetInteractable(mission.CanReceive());

    const RewardObject& reward = FirstReward();
    if (reward.RewardType == CommonType::REWARD_BOX) {
        textTaskRewardCount->SetText(Translate("task_reward_box"));
        return;
    }
    const int icon = GetTextIconId(reward.RewardType, links.globalData.IsInWestWorld());
    const bool isTimed = reward.RewardIncrType == CommonType::REWARD_INCR_TYPE_COIN_TIME;
    textTaskRewardCount->SetText(Translate(isTimed ? "task_reward_time_tip" : "task_reward_tip",
                                           Format("<sprite={0}> {1}", icon, ToShortString(reward.RewardAmount))));
}

void TaskSystemElement::OnClickReceive() {
    Receive(btnReceive->GetNode());
}

void TaskSystem::OnRefresh() {
    const std::vector<TaskSystemObject> currentTaskSystemObjects = taskSystemSo.GetAvailableTaskObject();
    for (std::size_t i = 0; i < taskSystemElements.size(); ++i) {
        const bool isOpen = i < currentTaskSystemObjects.size();
        taskSystemElements[i]->SetActive(isOpen);
        if (isOpen) taskSystemElements[i]->SetContent(currentTaskSystemObjects[i]);
    }
    objAllDone->SetActive(currentTaskSystemObjects.empty());
}

}  // namespace merrodale
