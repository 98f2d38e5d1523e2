/*
 * Keeps the mission on show and derives its texts, its reward icon and its payment from it. Show
 * must come first: the other methods reach the stored mission through FirstReward, which throws
 * while there is none.
 */
#include "progression/missions/mission_view.h"

#include "commerce/rewards/reward_art.h"
#include "commerce/rewards/reward_data_so.h"
#include "commerce/rewards/reward_send_so.h"
#include "engine/scene/node.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/text.h"
#include "infrastructure/common_type/reward_kinds.h"
#include "infrastructure/config/global_config_data_manager.h"
#include "infrastructure/global_data_manager.h"

namespace merrodale {

// The stored copy shares the saved state through its pointer, so it sees later progress. The count
// is passed separately so that a caller can cap what is displayed.
void MissionView::Show(const TaskSystemObject& mission, std::int64_t shownCount) {
    taskSystemObject = mission;
    textTaskDesc->SetText(Translate(mission.TaskRewardId));
    textTaskProgress->SetText(Format("{0}/{1}", shownCount, mission.TaskSystemDataObject.Count));
}

// A box takes its icon from its own id, because the reward type says only that it is a box.
std::string MissionView::RewardSprite() const {
    const RewardObject& reward = FirstReward();
    const bool isBox = reward.RewardType == CommonType::REWARD_BOX;
    return RewardIcon(links.boxes, isBox ? reward.BoxId : reward.RewardType, links.globalData.IsInWestWorld());
}

// The reward type is copied and the position taken before TaskReceived, since afterwards the
// stored mission may be another one. The effect plays only if the reward was really paid.
void MissionView::Receive(Node& source) {
    // Collecting refreshes this view, which then shows the next mission.
    const std::string rewardType = FirstReward().RewardType;
    const Vec3 position(CanvasPositionOf(source), 0);
    if (links.taskSystemSo.TaskReceived(*taskSystemObject)) links.rewardSendSo.OnShowRewardEffect(rewardType, position);
}

// Only the first row of a reward counts for its icon, text and effect. A reward without rows is an
// error in the table and throws.
const RewardObject& MissionView::FirstReward() const {
    const std::string& rewardId = taskSystemObject.value().TaskRewardId;
    const auto rows = links.config.GetRewardDataSo().GetRewardObjects(rewardId);
    if (rows.empty()) throw std::out_of_range("the reward table has no " + rewardId);
    return rows.front();
}

}  // namespace merrodale
