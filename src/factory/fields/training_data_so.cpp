/*
 * Loads the field workers' prices and earnings from a config table. The loading constructor
 * delegates to the copy or move constructor with the table that LoadTable returns.
 */
#include "factory/fields/training_data_so.h"

#include "engine/core/archive.h"
#include "infrastructure/config/load_table.h"

namespace merrodale {

void CollectionToolCostObject::Serialize(Archive& archive) {
    ARCHIVE(archive, CollectionToolTimeCost, CollectionToolLevelUpCoinCost);
}

TrainingDataSo::TrainingDataSo(const AssetLibrary& assets)
    : TrainingDataSo(LoadTable<TrainingDataSo>(assets, "TrainingConfig")) {}

void TrainingDataSo::Serialize(Archive& archive) {
    // A field missing from these two lists would keep its default after loading.
    ARCHIVE(archive, CollectionLevelUpCoinCosts, PlantationLevelUpCoinCosts, CollectionIncrCountCoinCosts,
            PlantationIncrCountCoinCosts, CollectionToolTimeCostObjects);
    ARCHIVE(archive, CollectionWeedPriceInit, PlantationWeedPriceInit, CollectionIncomeCoefficients,
            PlantationIncomeCoefficients, PlantationWeedCostTimeInit);
}

}  // namespace merrodale
