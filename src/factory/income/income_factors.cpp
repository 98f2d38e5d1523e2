/*
 * Takes the three multipliers once, at construction, so a later change in research, rebuild or
 * boost shows only in a newly made instance. Research and rebuild are read for the loaded map,
 * moneyUp without regard to it.
 */
#include "factory/income/income_factors.h"

#include "infrastructure/config/global_config_data_manager.h"
#include "infrastructure/global_data_manager.h"
#include "infrastructure/save/game_data.h"
#include "progression/boosts/money_up_data.h"
#include "progression/research/weed_research_data.h"
#include "progression/research/weed_research_data_so.h"

namespace merrodale {

IncomeFactors::IncomeFactors(const GlobalDataManager& globalData, const GlobalConfigDataManager& config) {
    const StorageDataSo& storage = globalData.StorageDataSo;
    const int researchLevel = storage.WeedResearchData->GetCurrentLevel(globalData.IsInWestWorld());
    // The level indexes the table as it is, with no offset; at() throws for one without an entry.
    research = config.GetWeedResearchDataSo().WeedResearchDataObjects.at(researchLevel).IncomeCoefficient;
    rebuild = storage.GameData->GetIncomeCoefficient(globalData.IsInWestWorld());
    moneyUp = storage.MoneyUpData->GetIncomeCoefficient();
}

}  // namespace merrodale
