#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/channel.h"
#include "infrastructure/enums/factory_types.h"

namespace merrodale {

class EventLogManager;
class GlobalConfigDataManager;
class StorageDataSo;
struct SceneState;

/// What a vehicle type can do at present.
struct VehicleInfo {
    /// As the pages show it.
    double speed = 0;
    /// Units to a trip, now and at best.
    std::int64_t capacity = 0;
    std::int64_t maxCapacity = 0;
    /// Its manager keeps it awake.
    bool automate = false;
    /// Multiplies the vehicle's base speed in the world.
    double speedRatio = 1;
    int quantity = 0;
};

/// The rules of the current map's vehicles: what they can do, and what improving them costs. A purchase that cannot be
/// paid for changes nothing and says nothing.
class VehicleSo {
public:
    VehicleSo(StorageDataSo& storage, GlobalConfigDataManager& config, const SceneState& sceneState,
              EventLogManager& eventLog, Channel<>& balanceUpdatedSE, Channel<>& zoneVehicleUpdatedSE);

    VehicleInfo GetVehicleInfo(VEHICLE_TYPE type) const;

    /// Not for VEHICLE_J and VEHICLE_K, which have no prices.
    double GetCurrentLevelUpCost(VEHICLE_TYPE type) const;
    bool IsLevelFull(VEHICLE_TYPE type) const;
    void LevelUp(VEHICLE_TYPE type);

    /// The price of the next vehicle, by how many there are.
    const std::vector<double>& VehicleQuantityLevelPrices() const;
    void IncrVehicleQuantity(VEHICLE_TYPE type);

    /// The vehicle's model on the current map, and that model as a sprite for the pages.
    std::string VehicleTemplate(VEHICLE_TYPE type) const;
    std::string AtlasVehicleIcons(VEHICLE_TYPE type) const;

    static constexpr char AudioClipPack[] = "pack";

private:
    VehicleInfo GetManagedVehicleInfo(VEHICLE_TYPE type, int quantity, int speedCoefficient) const;
    const std::vector<double>& LevelUpCosts(VEHICLE_TYPE type) const;

    StorageDataSo& storage;
    GlobalConfigDataManager& config;
    const SceneState& sceneState;
    EventLogManager& eventLog;
    Channel<>& balanceUpdatedSE;
    Channel<>& zoneVehicleUpdatedSE;
};

}  // namespace merrodale
