#pragma once

#include <string>
#include <vector>

namespace merrodale {

class Archive;
class AssetLibrary;
class GlobalConfigDataManager;
class StorageDataSo;
struct RewardObject;

struct MilestoneRewardDataObject {
    int Id = 0;
    double DollarCount = 0;  // the coin balance that reaches it
    std::string RewardId;
    std::string BoxId;

    void Serialize(Archive& archive);
};

/// Daru Direv's milestones, lowest first, and how far the best coin balance of the visit has come among them.
class WestWorldMilestoneDataSo {
public:
    WestWorldMilestoneDataSo(const AssetLibrary& assets, const GlobalConfigDataManager& config,
                             const StorageDataSo& storage);

    int GetWestWorldMilestoneMaxCount() const;
    /// The type and amount of a milestone's reward.
    const RewardObject& GetMilestoneReward(const MilestoneRewardDataObject& milestone) const;

    double GetMilestoneMaxDollar() const;
    int GetCurrentFinishMilestoneCount() const;
    /// The first one not reached, or the last when all are.
    const MilestoneRewardDataObject& GetNextMilestone() const;
    double GetCurrentMilestoneNeedDollar() const { return GetNextMilestone().DollarCount; }
    /// Towards the next milestone, from 0 to 1.
    float GetCurrentProgress() const;
    std::vector<std::string> GetReachedRewardIds() const;

    const std::vector<MilestoneRewardDataObject> WestWorldMilestoneDataList;

private:
    const GlobalConfigDataManager& config;
    const StorageDataSo& storage;
};

}  // namespace merrodale
