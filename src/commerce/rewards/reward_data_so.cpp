/*
 * Groups the rows of RewardsConfig by reward id and answers what an id contains: its rows, its
 * totals by type, or its box. Everything goes through GetRewardObjects, so an unknown id gives an
 * empty answer, not an error.
 */
#include "commerce/rewards/reward_data_so.h"

#include <cmath>

#include "infrastructure/common_type/reward_kinds.h"
#include "infrastructure/config/load_table.h"

namespace merrodale {

void RewardObject::Serialize(Archive& archive) {
    ARCHIVE(archive, RewardId, RewardType, RewardIncrType, RewardAmount, BoxId);
}

RewardDataSo::RewardDataSo(const AssetLibrary& assets)
    : RewardDataSo(LoadTable<std::vector<RewardObject>>(assets, "RewardsConfig")) {}

RewardDataSo::RewardDataSo(const std::vector<RewardObject>& rewardObjects) {
    for (const RewardObject& row : rewardObjects) {
        RewardObjectDic[row.RewardId].push_back(row);
    }
}

std::span<const RewardObject> RewardDataSo::GetRewardObjects(std::string_view rewardId) const {
    const auto entry = RewardObjectDic.find(rewardId);
    if (entry == RewardObjectDic.end()) return {};
    // The span views the stored rows, so it must not outlive this object.
    return entry->second;
}

OrderedMap<std::string, double> RewardDataSo::GetRewardAmount(std::string_view rewardId, IncomeRates rates) const {
    OrderedMap<std::string, double> totals;
    for (const RewardObject& row : GetRewardObjects(rewardId)) {
        double amount = row.RewardAmount;
        // The amount is in seconds here: 60 at a rate of 2.5 coins gives 150.
        if (row.RewardIncrType == CommonType::REWARD_INCR_TYPE_COIN_TIME) amount *= rates.coins;
        if (row.RewardIncrType == CommonType::REWARD_INCR_TYPE_EXPRENICE_TIME) amount *= rates.smallTownCoins;
        // Flooring comes before adding, so two rows of 1.5 total 2 and not 3.
        totals.FindOrAdd(row.RewardType) += std::floor(amount);
    }
    return totals;
}

std::string RewardDataSo::GetBoxRewardId(std::string_view rewardId) const {
    for (const RewardObject& row : GetRewardObjects(rewardId)) {
        // The first box row decides, even if others follow.
        if (row.RewardType == CommonType::REWARD_BOX) return row.BoxId;
    }
    return {};
}

int RewardDataSo::GetBoxRewardCount(std::string_view rewardId, std::string_view boxId) const {
    for (const RewardObject& row : GetRewardObjects(rewardId)) {
        // The plain table amount with its fraction cut off; income rates play no part.
        if (row.BoxId == boxId) return static_cast<int>(row.RewardAmount);
    }
    return 0;
}

}  // namespace merrodale
