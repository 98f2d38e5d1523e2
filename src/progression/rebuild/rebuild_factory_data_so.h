#pragma once

#include <string>
#include <vector>

namespace merrodale {

class Archive;
class AssetLibrary;

/// The price of moving to one factory level.
struct RebuildFactoryDataObject {
    double RebuildCoins = 0;
    double RebuildBuilds = 0;
    double RebuildInitialCoins = 0;  // the coin balance after the move
    double IncomeFactor = 1;         // only shown; GameData::GetIncomeCoefficient applies the same factors

    void Serialize(Archive& archive);
};

/// What a level unlocks, as the names of pictures; an empty name is nothing of that kind. It only describes: the rules
/// of machines, managers, research and festivals do the unlocking.
struct RebuildFactoryReward {
    bool HasReward = true;
    std::string Machine1Name;
    std::string Machine2Name;
    std::string ManagerName;
    std::string WeedName;
    std::string BoxRewardName;
    int BoxRewardCount = 0;
    std::string Festival1;
    std::string Festival2;

    void Serialize(Archive& archive);
};

/// The rebuild's tables.
struct RebuildFactoryDataSo {
    explicit RebuildFactoryDataSo(const AssetLibrary& assets);

    std::vector<RebuildFactoryDataObject> RebuildFactoryDataObjects;  // row i is the move from level i to level i + 1
    std::vector<RebuildFactoryReward> RebuildFactoryRewards;          // by REBUILD_FACTORY_LEVEL
};

}  // namespace merrodale
