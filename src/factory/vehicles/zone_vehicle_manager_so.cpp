/*
 * Looks up sleeping vehicles for callers that have no fleet at hand, choosing the fleet by type
 * and searching it afresh on each call.
 */
#include "factory/vehicles/zone_vehicle_manager_so.h"

#include <algorithm>

namespace merrodale {

const ZoneVehicle* ZoneVehicleManagerSo::FindSleeping(VEHICLE_TYPE type) const {
    const Fleet* fleet = ZoneVehicleManager();
    if (type == VEHICLE_TYPE::VEHICLE_A) fleet = ZoneVehicleAManager();
    // Outside a factory nothing sleeps: IsSleeping is then false for each type, and
    // GetSleepVehicleType returns nothing.
    if (fleet == nullptr) return nullptr;
    const auto sleeper = std::ranges::find_if(fleet->Vehicles(), [type](const ZoneVehicle* vehicle) {
        return vehicle->ZoneVehicleType == type && vehicle->IsSleeping();
    });
    return sleeper != fleet->Vehicles().end() ? *sleeper : nullptr;
}

std::optional<VEHICLE_TYPE> ZoneVehicleManagerSo::GetSleepVehicleType() const {
    using enum VEHICLE_TYPE;
    for (const VEHICLE_TYPE type : {VEHICLE_J, VEHICLE_K, VEHICLE_A}) {
        if (IsSleeping(type)) return type;
    }
    return std::nullopt;
}

}  // namespace merrodale
