#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ordered_map.h"

namespace merrodale {

class Archive;
class AssetLibrary;

/// One part of a reward. Several rows may share an id.
struct RewardObject {
    std::string RewardId;
    std::string RewardType;      // a CommonType::REWARD_ kind, or the name of a MANAGER_TYPE
    std::string RewardIncrType;  // "coin_time" and "experience_time" make the amount seconds of income
    double RewardAmount = 0;
    std::string BoxId;

    void Serialize(Archive& archive);
};

/// What a second is worth to the rewards that are given in seconds of income.
struct IncomeRates {
    double coins = 0;
    double smallTownCoins = 0;
};

/// What every reward id of the game contains. Both maps use it.
class RewardDataSo {
public:
    explicit RewardDataSo(const AssetLibrary& assets);
    explicit RewardDataSo(const std::vector<RewardObject>& rewardObjects);

    /// The rows of an id in table order; none for an unknown id.
    std::span<const RewardObject> GetRewardObjects(std::string_view rewardId) const;

    /// The reward's total of each type, in the order in which its rows first name them. Each row is floored by itself.
    /// RewardSendSo::GetRewardAmount supplies the current rates.
    OrderedMap<std::string, double> GetRewardAmount(std::string_view rewardId, IncomeRates rates) const;

    /// The box that a reward opens, or "".
    std::string GetBoxRewardId(std::string_view rewardId) const;
    int GetBoxRewardCount(std::string_view rewardId, std::string_view boxId) const;

private:
    std::map<std::string, std::vector<RewardObject>, std::less<>> RewardObjectDic;
};

}  // namespace merrodale
