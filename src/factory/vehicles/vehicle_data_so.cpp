/*
 * Loads vehicle speeds and prices from configuration tables when it is constructed.
 */
#include "factory/vehicles/vehicle_data_so.h"

#include "infrastructure/config/load_table.h"

namespace merrodale {

VehicleDataSo::VehicleDataSo(const AssetLibrary& assets)
    : VehicleSpeeds(LoadTable<std::vector<float>>(assets, "VehicleSpeedConfig")) {
    // The position in this list becomes the row that is looked up by the type's value, so the
    // tables must stay in enum order, with the forklifts first.
    for (const char* table : {"VehicleALevelUpCostConfig", "VehicleBLevelUpCostConfig", "VehicleCLevelUpCostConfig",
                              "VehicleDLevelUpCostConfig", "VehicleELevelUpCostConfig", "VehicleFLevelUpCostConfig",
                              "VehicleGLevelUpCostConfig", "VehicleHLevelUpCostConfig", "VehicleILevelUpCostConfig"}) {
        VehicleDataObjects.push_back({LoadTable<std::vector<double>>(assets, table)});
    }
    // Forklifts have no levels: their list prices each further one.
    VehicleQuantityLevelPrices = VehicleDataObjects.front().LeveUpCosts;
}

}  // namespace merrodale
