/*
 * Loads the four level tables that say what a manager's level costs and does. The constructor
 * reads each config by name into a vector, whose element type's Serialize names the columns. Each
 * row type also takes the two cost columns of ManagerLevelCost. A row's position is its level, so
 * the first row describes a manager not yet hired.
 */
#include "progression/managers/manager_data_so.h"

#include "engine/core/archive.h"
#include "infrastructure/config/load_table.h"

namespace merrodale {

void ManagerLevelCost::Serialize(Archive& archive) {
    ARCHIVE(archive, LevelUpSummonCardCost, LevelUpHireCardCost);
}

void ManagerProductionDataObject::Serialize(Archive& archive) {
    // Serialize is not virtual and hides the base's, so this call is needed for both costs;
    // without it they would stay 0. The other row types do the same.
    ManagerLevelCost::Serialize(archive);
    ARCHIVE(archive, IncomeRatio, Drive1Capacity, Drive1Speed, Drive2Capacity, Drive2Speed);
}

void ManagerSaleDataObject::Serialize(Archive& archive) {
    ManagerLevelCost::Serialize(archive);
    ARCHIVE(archive, CustomerPurchaseTimeContraction, HireCardRewardIncrRatio, CustomerIntervalRatio,
            OrderMoneyIncrRatio, OrderCapacityIncrRatio);
}

void ManagerFestivalDataObject::Serialize(Archive& archive) {
    ManagerLevelCost::Serialize(archive);
    ARCHIVE(archive, FestivalOrderIncrRatio, FestivalBuildSpeedIncrRatio, FestivalBuildMaterialDecrRatio,
            FestivalVehicleCapacity, FestivalVehicleSpeedIncrRatio, FestivalWeedProductCapacity,
            FestivalWeedCakeCapacity, FestivalWeedWineCapacity);
}

void ManagerSuperDataObject::Serialize(Archive& archive) {
    ManagerLevelCost::Serialize(archive);
    ARCHIVE(archive, OfflineIncomeIncr, CustomerCashIncr, CakeAndWeedIncr, MachineIncomeIncr);
}

ManagerDataSo::ManagerDataSo(const AssetLibrary& assets) {
    // The effect texts index these tables by level with at(), so rows 0 to 10 are needed.
    ManagerProductionObjects = LoadTable<std::vector<ManagerProductionDataObject>>(assets, "ManagerProductionConfig");
    ManagerSaleDataObjects = LoadTable<std::vector<ManagerSaleDataObject>>(assets, "ManagerSaleConfig");
    ManagerFestivalDataObjects = LoadTable<std::vector<ManagerFestivalDataObject>>(assets, "ManagerFestivalConfig");
    ManagerSuperDataObjects = LoadTable<std::vector<ManagerSuperDataObject>>(assets, "ManagerSuperConfig");
}

}  // namespace merrodale
