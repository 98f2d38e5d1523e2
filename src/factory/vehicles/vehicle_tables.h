#pragma once

#include <array>
#include <vector>

#include "infrastructure/enums/factory_types.h"

namespace merrodale::CommonType {

/// Where a vehicle may load and unload, in order of preference. VEHICLE_J's two lists are indexed by product.
const std::vector<ZONE_STORE_TYPE>& ZONE_VEHICLE_PACK_STORE_MAP(VEHICLE_TYPE type);
const std::vector<ZONE_STORE_TYPE>& ZONE_VEHICLE_UNPACK_STORE_MAP(VEHICLE_TYPE type);

/// A vehicle works only once one of these machines is built; with none listed, always.
const std::vector<MACHINE_TYPE>& VEHICLE_SHOW_MAP(VEHICLE_TYPE type);

/// The ground that a vehicle may drive on.
constexpr int ZONE_VEHICLE_PATH_GRAPH_MAP(VEHICLE_TYPE) {
    return 1;
}

inline constexpr std::array SLEEP_VEHICLE_TYPES{VEHICLE_TYPE::VEHICLE_A, VEHICLE_TYPE::VEHICLE_J,
                                                VEHICLE_TYPE::VEHICLE_K};

/// Seconds awake before a vehicle falls asleep; 0 for one that never does.
float VEHICLE_SLEEP_TIME(VEHICLE_TYPE type);

}  // namespace merrodale::CommonType
