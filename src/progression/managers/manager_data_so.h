#pragma once

#include <cstdint>
#include <vector>

namespace merrodale {

class Archive;
class AssetLibrary;

/// The cards that raise a manager from a row's level to the next.
struct ManagerLevelCost {
    std::int64_t LevelUpSummonCardCost = 0;
    std::int64_t LevelUpHireCardCost = 0;

    void Serialize(Archive& archive);
};

/// A level of a production manager or a driver.
struct ManagerProductionDataObject : ManagerLevelCost {
    double IncomeRatio = 1;
    std::int64_t Drive1Capacity = 0;
    double Drive1Speed = 1;
    std::int64_t Drive2Capacity = 0;
    double Drive2Speed = 1;

    void Serialize(Archive& archive);
};

/// A level of the sale managers, who have one column each.
struct ManagerSaleDataObject : ManagerLevelCost {
    double CustomerPurchaseTimeContraction = 0;
    double HireCardRewardIncrRatio = 0;
    double CustomerIntervalRatio = 1;
    double OrderMoneyIncrRatio = 1;
    double OrderCapacityIncrRatio = 0;

    void Serialize(Archive& archive);
};

/// A level of the festival workshop's managers.
struct ManagerFestivalDataObject : ManagerLevelCost {
    double FestivalOrderIncrRatio = 0;
    double FestivalBuildSpeedIncrRatio = 1;
    double FestivalBuildMaterialDecrRatio = 0;
    double FestivalVehicleCapacity = 0;
    double FestivalVehicleSpeedIncrRatio = 1;
    std::int64_t FestivalWeedProductCapacity = 0;
    std::int64_t FestivalWeedCakeCapacity = 0;
    std::int64_t FestivalWeedWineCapacity = 0;

    void Serialize(Archive& archive);
};

/// A level of the super managers; the first four have one column each.
struct ManagerSuperDataObject : ManagerLevelCost {
    double OfflineIncomeIncr = 1;
    double CustomerCashIncr = 1;
    double CakeAndWeedIncr = 0;
    double MachineIncomeIncr = 1;

    void Serialize(Archive& archive);
};

/// The four level tables of the managers, each indexed by level. Both maps use them.
struct ManagerDataSo {
    explicit ManagerDataSo(const AssetLibrary& assets);

    std::vector<ManagerProductionDataObject> ManagerProductionObjects;
    std::vector<ManagerSaleDataObject> ManagerSaleDataObjects;
    std::vector<ManagerFestivalDataObject> ManagerFestivalDataObjects;
    std::vector<ManagerSuperDataObject> ManagerSuperDataObjects;
};

}  // namespace merrodale
