/*
 * Loads the research table, whose rows are found by position: row 0 belongs to the strain with
 * value 0, so the rows must keep the order of WEED_LEVEL_TYPE.
 */
#include "progression/research/weed_research_data_so.h"

#include "engine/core/archive.h"
#include "infrastructure/config/load_table.h"

namespace merrodale {

void WeedResearchDataObject::Serialize(Archive& archive) {
    ARCHIVE(archive, IncomeCoefficient, CustomerIncrPerMin, DevDurationMinutes, ConsumeGoldCoins, ConsumeBuildCoins,
            UnlockConditions);
}

WeedResearchDataSo::WeedResearchDataSo(const AssetLibrary& assets) {
    WeedResearchDataObjects = LoadTable<std::vector<WeedResearchDataObject>>(assets, "WeedResearchConfig");
}

}  // namespace merrodale
