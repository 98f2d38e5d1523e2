/*
 * Loads the milestone table once and measures the saved best balance against it. Progress is not
 * cached: GetCurrentFinishMilestoneCount searches the table again at each call, and the next
 * milestone, the progress and the reached rewards all follow from its count. The table has to be
 * in ascending order of DollarCount for that search to hold.
 */
#include "modes/west_world/west_world_milestone_data_so.h"

#include <algorithm>
#include <span>
#include <stdexcept>

#include "commerce/rewards/reward_data_so.h"
#include "engine/core/numbers.h"
#include "infrastructure/config/global_config_data_manager.h"
#include "infrastructure/config/load_table.h"
#include "infrastructure/save/storage_data_so.h"
#include "modes/west_world/west_world_data.h"

namespace merrodale {

void MilestoneRewardDataObject::Serialize(Archive& archive) {
    ARCHIVE(archive, Id, DollarCount, RewardId, BoxId);
}

WestWorldMilestoneDataSo::WestWorldMilestoneDataSo(const AssetLibrary& assets, const GlobalConfigDataManager& config,
                                                   const StorageDataSo& storage)
    : WestWorldMilestoneDataList(LoadTable<std::vector<MilestoneRewardDataObject>>(assets, "WestWorldMilestoneConfig")),
      config(config),
      storage(storage) {}

int WestWorldMilestoneDataSo::GetWestWorldMilestoneMaxCount() const {
    return static_cast<int>(WestWorldMilestoneDataList.size());
}

const RewardObject& WestWorldMilestoneDataSo::GetMilestoneReward(const MilestoneRewardDataObject& milestone) const {
    const auto rows = config.GetRewardDataSo().GetRewardObjects(milestone.RewardId);
    // Only the first row of a reward is used. Calling front() on an empty range would be
    // undefined, so a RewardId without rows throws and names itself.
    if (rows.empty()) throw std::out_of_range("the reward table lacks " + milestone.RewardId);
    return rows.front();
}

double WestWorldMilestoneDataSo::GetMilestoneMaxDollar() const {
    return storage.WestWorldData->GetMilestoneMaxDollar();
}

int WestWorldMilestoneDataSo::GetCurrentFinishMilestoneCount() const {
    // Finds the first threshold above the balance, so one that is met exactly counts as reached:
    // with thresholds 100, 500 and 2000, a balance of 500 gives 2.
    const auto next = std::ranges::upper_bound(WestWorldMilestoneDataList, GetMilestoneMaxDollar(), {},
                                               &MilestoneRewardDataObject::DollarCount);
    return static_cast<int>(next - WestWorldMilestoneDataList.begin());
}

const MilestoneRewardDataObject& WestWorldMilestoneDataSo::GetNextMilestone() const {
    // Once all are reached the count equals the list's size, one past the last index, hence the
    // cap: 3 of 3 gives index 2. An empty list makes the index -1, and at() throws.
    return WestWorldMilestoneDataList.at(
        std::min(GetCurrentFinishMilestoneCount(), GetWestWorldMilestoneMaxCount() - 1));
}

float WestWorldMilestoneDataSo::GetCurrentProgress() const {
    // Measured from zero, not from the milestone before: 500 on the way from 500 to 2000 is a
    // quarter, not nothing.
    return Fraction(GetMilestoneMaxDollar(), GetCurrentMilestoneNeedDollar());
}

std::vector<std::string> WestWorldMilestoneDataSo::GetReachedRewardIds() const {
    std::vector<std::string> ids;
    for (const auto& milestone : std::span(WestWorldMilestoneDataList).first(GetCurrentFinishMilestoneCount())) {
        ids.push_back(milestone.RewardId);
    }
    return ids;
}

}  // namespace merrodale
