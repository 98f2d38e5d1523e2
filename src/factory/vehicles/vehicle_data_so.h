#pragma once

#include <vector>

namespace merrodale {

class AssetLibrary;

/// The level-up prices of one vehicle type: entry i takes it from level i + 1 to i + 2.
struct VehicleDataObject {
    std::vector<double> LeveUpCosts;
};

/// Vehicle speeds and prices. The one table serves both maps.
struct VehicleDataSo {
    explicit VehicleDataSo(const AssetLibrary& assets);

    /// Entry i is the speed at level i + 1.
    std::vector<float> VehicleSpeeds;
    /// By VEHICLE_TYPE. The two order vehicles grow with their managers and have no row.
    std::vector<VehicleDataObject> VehicleDataObjects;
    /// The price of the next forklift, by how many there are already.
    std::vector<double> VehicleQuantityLevelPrices;
};

}  // namespace merrodale
