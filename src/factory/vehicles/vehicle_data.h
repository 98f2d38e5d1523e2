#pragma once

#include <memory>

#include "engine/core/ordered_map.h"
#include "infrastructure/enums/factory_types.h"

namespace merrodale {

class Archive;

/// What has been bought for one vehicle type.
struct VehicleStateObject {
    int Level = 1;
    /// Speed, trip size and automation come from the type's driver manager instead of from Level.
    bool NeedManager = false;
    /// Only the forklifts ever number more than one.
    int Quantity = 1;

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
