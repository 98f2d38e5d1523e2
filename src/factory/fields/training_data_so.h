#pragma once

#include <vector>

namespace merrodale {

class Archive;
class AssetLibrary;

/// One level of the pickers' tool.
struct CollectionToolCostObject {
    /// Seconds per harvest.
    float CollectionToolTimeCost = 0;
    /// The price of leaving this level.
    double CollectionToolLevelUpCoinCost = 0;

    void Serialize(Archive& archive);
};

/// Prices and earnings of the field workers: "Collection" is the pickers', "Plantation" the planters'. The length of a
/// price list is also the cap of what it buys. It serves both maps.
struct TrainingDataSo {
    TrainingDataSo() = default;
    explicit TrainingDataSo(const AssetLibrary& assets);

    /// Training, by level - 1.
    std::vector<double> CollectionLevelUpCoinCosts;
    std::vector<double> PlantationLevelUpCoinCosts;
    /// Hiring, by the number already hired.
    std::vector<double> CollectionIncrCountCoinCosts;
    std::vector<double> PlantationIncrCountCoinCosts;
    /// By tool level - 1.
    std::vector<CollectionToolCostObject> CollectionToolTimeCostObjects;
    /// What one job is worth untrained, and the factor that each training adds.
    double CollectionWeedPriceInit = 0;
    double PlantationWeedPriceInit = 0;
    std::vector<double> CollectionIncomeCoefficients;
    std::vector<double> PlantationIncomeCoefficients;
    /// Seconds per planting, as the planters' income counts them.
    float PlantationWeedCostTimeInit = 0;

    void Serialize(Archive& archive);
};

}  // namespace merrodale
