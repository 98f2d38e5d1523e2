#include "factory/vehicles/zone_vehicle_manager_so.h"

#include <algorithm>

namespace merrodale {

bool ZoneVehicleManagerSo::IsSleeping(VEHICLE_TYPE type) const {
    const Fleet* fleet = ZoneVehicleManager();
    if (type == VEHICLE_TYPE::VEHICLE_A) fleet = ZoneVehicleAManager();
    return fleet != nullptr && std::ranges::any_of(fleet->Vehicles(), [type](const ZoneVehicle* vehicle) {
               return vehicle->ZoneVehicleType == type && vehicle->IsSleeping();
           });
}

std::optional<VEHICLE_TYPE> ZoneVehicleManagerSo::GetSleepVehicleType() const {
    using enum VEHICLE_TYPE;
    for (const VEHICLE_TYPE type : {VEHICLE_J, VEHICLE_K, VEHICLE_A}) {
        if (IsSleeping(type)) return type;
    }
    return std::nullopt;
}

}  // namespace merrodale
