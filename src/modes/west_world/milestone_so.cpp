/*
 * Tells manager rewards by their prefix and picks a reward's icon, by BoxId if it has one and
 * otherwise by RewardType.
 */
#include "modes/west_world/milestone_so.h"

#include "commerce/rewards/reward_art.h"
#include "commerce/rewards/reward_data_so.h"

namespace merrodale {

bool MilestoneSo::IsManager(const std::string& rewardType) {
    return rewardType.starts_with("MANAGER_");
}

std::string MilestoneSo::IconOf(const RewardObject& reward) const {
    return RewardIcon(boxes, reward.BoxId.empty() ? reward.RewardType : reward.BoxId, false);
}

}  // namespace merrodale
