/*
 * Prices, raises and times the pickers' tool from the training record and a table with one row per
 * level. Levels count from 1 and rows from 0, so a level reads row level - 1, and at() throws for
 * level 0. The last row has a time that is used but a cost that is not charged.
 */
#include "factory/fields/zone_weed_picker_tool_so.h"

#include <algorithm>

#include "factory/fields/training_data_so.h"
#include "infrastructure/global_data_manager.h"
#include "infrastructure/save/training.h"
#include "progression/boosts/speed_up_data.h"

namespace merrodale {

bool ZoneWeedPickerToolSo::IsLevelFull() const {
    return Record().CollectionToolLevel >= std::ssize(Table().CollectionToolTimeCostObjects);
}

double ZoneWeedPickerToolSo::GetCurrentLevelCost() const {
    if (IsLevelFull()) return 0;
    return Table().CollectionToolTimeCostObjects.at(Record().CollectionToolLevel - 1).CollectionToolLevelUpCoinCost;
}

void ZoneWeedPickerToolSo::LevelUp() {
    if (!IsLevelFull() && TryBuy(GetCurrentLevelCost(), Record().CollectionToolLevel, "harvester_tool")) {
        services.zoneWeedUpdatedSE.Raise();
    }
}

float ZoneWeedPickerToolSo::GetCurrentProductivity() const {
    const float seconds =
        Table().CollectionToolTimeCostObjects.at(Record().CollectionToolLevel - 1).CollectionToolTimeCost;
    // Both bonuses divide the time: 12 seconds with a boost of 2 and a town effect of 1.5 become
    // 4.
    const auto boost = static_cast<float>(services.globalData.StorageDataSo.SpeedUpData->SpeedCoefficient());
    return seconds / boost / static_cast<float>(services.globalData.GetSmallTownClipSpeedEffect());
}

std::pair<int, int> ZoneWeedPickerToolSo::GetToolEvolveLevel() const {
    // The first threshold above the level gives the look: level 4 gives 0, level 5 gives 1, level
    // 15 gives 3.
    const auto next = std::ranges::upper_bound(toolEvolveLevels, Record().CollectionToolLevel);
    const int evolveLevel = static_cast<int>(next - toolEvolveLevels.begin());
    return {evolveLevel, evolveLevel + 1};
}

}  // namespace merrodale
