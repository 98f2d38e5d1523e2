/*
 * Loads one table of levels for each building and picks rows from it by level.
 */
#include "modes/small_town/small_town_data_so.h"

#include <algorithm>

#include "infrastructure/config/load_table.h"
#include "infrastructure/enums/town_types.h"

namespace merrodale {

void SmallTownDataObject::Serialize(Archive& archive) {
    ARCHIVE(archive, FestivalLevel, LevelUpNeedEmpirical, RewardPreHour, RewardInterval, Effect);
}

const SmallTownDataObject& SmallTownDataObjects::GetFestival(int level) const {
    // With rows 0 to 10, level 11 reads row 10 and level -1 reads row 0.
    return Festivals.at(std::clamp(level, 0, static_cast<int>(Festivals.size()) - 1));
}

SmallTownDataSo::SmallTownDataSo(const AssetLibrary& assets) {
    for (const auto building : EnumValues<SMALL_TOWN_TYPES>()) {
        // Table names count from 1, so building 0 reads SmallTownFestival1Config. Loading in enum
        // order makes the index match the type, as SmallTownSo::Row expects.
        const std::string table = "SmallTownFestival" + std::to_string(static_cast<int>(building) + 1) + "Config";
        SmallTownDataObjects.push_back({LoadTable<std::vector<SmallTownDataObject>>(assets, table)});
    }
}

}  // namespace merrodale
