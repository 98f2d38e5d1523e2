#pragma once

#include <optional>

#include "factory/vehicles/zone_vehicle_a_manager.h"
#include "factory/vehicles/zone_vehicle_manager.h"

namespace merrodale {

/// How the menus, the order pages and the tutorial reach the vehicles. Both are null outside a factory.
class ZoneVehicleManagerSo {
public:
    explicit ZoneVehicleManagerSo(Engine& engine) : engine(engine) {}

    merrodale::ZoneVehicleManager* ZoneVehicleManager() const {
        return merrodale::ZoneVehicleManager::Instance(engine);
    }
    merrodale::ZoneVehicleAManager* ZoneVehicleAManager() const {
        return merrodale::ZoneVehicleAManager::Instance(engine);
    }

    /// A vehicle of the type that sleeps, or null.
    const ZoneVehicle* FindSleeping(VEHICLE_TYPE type) const;
    bool IsSleeping(VEHICLE_TYPE type) const { return FindSleeping(type) != nullptr; }
    /// A vehicle that sleeps, if any does; the forklifts come last.
    std::optional<VEHICLE_TYPE> GetSleepVehicleType() const;

private:
    Engine& engine;
};

}  // namespace merrodale
