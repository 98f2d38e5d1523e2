/*
 * Reads the price and reward tables from the assets on construction. No row names its level, so
 * its position alone does: price row 3 is the move from level 3 to 4, reward row 3 belongs to
 * LEVEL_3, and a row inserted in the middle shifts those after it.
 */
#include "progression/rebuild/rebuild_factory_data_so.h"

#include "engine/core/archive.h"
#include "infrastructure/config/load_table.h"

namespace merrodale {

void RebuildFactoryDataObject::Serialize(Archive& archive) {
    ARCHIVE(archive, RebuildCoins, RebuildBuilds, RebuildInitialCoins, IncomeFactor);
}

void RebuildFactoryReward::Serialize(Archive& archive) {
    ARCHIVE(archive, HasReward, Machine1Name, Machine2Name, ManagerName, WeedName, BoxRewardName, BoxRewardCount,
            Festival1, Festival2);
}

RebuildFactoryDataSo::RebuildFactoryDataSo(const AssetLibrary& assets) {
    RebuildFactoryDataObjects = LoadTable<std::vector<RebuildFactoryDataObject>>(assets, "RebuildFactoryConfig");
    RebuildFactoryRewards = LoadTable<std::vector<RebuildFactoryReward>>(assets, "RebuildFactoryRewardConfig");
}

}  // namespace merrodale
