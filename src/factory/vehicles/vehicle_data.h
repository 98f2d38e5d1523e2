#pragma once

#include <memory>
#include <vector>

#include "engine/core/ordered_map.h"
#include "infrastructure/enums/factory_types.h"
#include "infrastructure/save/custom_transform.h"

namespace merrodale {

class Archive;

/// What one vehicle has on board, and where it is, so that a quit loses neither.
struct VehicleTrip {
    /// Units on board.
    int Load = 0;
    /// The store that they came from.
    ZONE_STORE_TYPE From{};
    CustomTransform Place;
    /// Whether `Place` has been written; a new vehicle starts in its bay.
    bool IsPlaced = false;

    void Serialize(Archive& archive);
};

/// What has been bought for one vehicle type, and what its vehicles carry.
struct VehicleStateObject {
    int Level = 1;
    /// Speed, trip size and automation come from the type's driver manager instead of from Level.
    bool NeedManager = false;
    /// Only the forklifts ever number more than one.
    int Quantity = 1;
    /// One for each vehicle of the type that has been on the map, in the order in which they were added.
    std::vector<std::shared_ptr<VehicleTrip>> Trips;

    /// The trip of the vehicle at `index`, made when it has none.
    std::shared_ptr<VehicleTrip> TripOf(int index);

    void Serialize(Archive& archive);
};

/// The saved vehicles of one map. It always holds all eleven types; a new game has no forklift yet.
struct VehicleData {
    OrderedMap<VEHICLE_TYPE, std::shared_ptr<VehicleStateObject>> VehicleStates;

    VehicleData();

    VehicleStateObject& At(VEHICLE_TYPE type) const { return *VehicleStates.At(type); }

    void Reset();
    /// Daru Direv has no tutorial to buy the first forklift, so it comes with one.
    void FixWestWorldData();

    void Serialize(Archive& archive);
};

}  // namespace merrodale
