/*
 * Loads the festival's two tables and names the fields that each row is read from. The rows keep
 * the order of the table, which lookups by type and by level depend on.
 */
#include "modes/festival/festival_data_so.h"

#include "infrastructure/config/load_table.h"

namespace merrodale {

void FestivalDataObject::Serialize(Archive& archive) {
    ARCHIVE(archive, FestivalId, WeedProduct, WeedCake, WeedWine, RewardCoinTime, RewardBuildCard, BuildTime,
            NeedRebuildTime, Star, SendFreeChest, VipLimit);
}

void FestivalDataBlueprintObject::Serialize(Archive& archive) {
    ARCHIVE(archive, Level, LevelUpNeedHireCard, LevelUpNeedBuildCard, RewardEmpirical, LevelUpEffect);
}

FestivalDataSo::FestivalDataSo(const AssetLibrary& assets)
    : FestivalDataObjects(LoadTable<std::vector<FestivalDataObject>>(assets, "FestivalConfig")),
      FestivalDataBlueprintObject(
          LoadTable<std::vector<merrodale::FestivalDataBlueprintObject>>(assets, "FestivalBlueprintConfig")) {
    // Stars follows the order of the rows, so the same type index fits both lists.
    for (const FestivalDataObject& festival : FestivalDataObjects) {
        Stars.push_back(festival.Star);
    }
}

}  // namespace merrodale
