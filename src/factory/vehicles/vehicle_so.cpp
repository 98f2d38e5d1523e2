/*
 * Turns saved levels and configuration tables into the figures for a vehicle type, and sells
 * improvements for coins. GetVehicleInfo reads the vehicle's own level, or hands over to the
 * manager tables when NeedManager is set; both ways multiply in the current speed boost. A
 * purchase checks its limit, takes the coins, changes the saved state and only then raises the
 * channels, so listeners that read the state find the new values.
 */
#include "factory/vehicles/vehicle_so.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/core/numbers.h"
#include "factory/figures/dressed.h"
#include "factory/vehicles/vehicle_data.h"
#include "factory/vehicles/vehicle_data_so.h"
#include "infrastructure/analytics/event_log_manager.h"
#include "infrastructure/common_type/manager_tables.h"
#include "infrastructure/config/global_config_data_manager.h"
#include "infrastructure/save/base_amount.h"
#include "infrastructure/save/storage_data_so.h"
#include "infrastructure/scene_state.h"
#include "progression/boosts/speed_up_data.h"
#include "progression/managers/manager_data.h"
#include "progression/managers/manager_data_so.h"

namespace merrodale {
namespace {

constexpr int kLargestTrip = 6;

// Levels 1 to 9 carry 4 units, 10 to 19 carry 5, and from 20 on it is 6.
int TripSize(int level) {
    return level >= 20 ? kLargestTrip : level >= 10 ? 5 : 4;
}

}  // namespace

VehicleSo::VehicleSo(StorageDataSo& storage, GlobalConfigDataManager& config, const SceneState& sceneState,
                     EventLogManager& eventLog, Channel<>& balanceUpdatedSE, Channel<>& zoneVehicleUpdatedSE)
    : storage(storage),
      config(config),
      sceneState(sceneState),
      eventLog(eventLog),
      balanceUpdatedSE(balanceUpdatedSE),
      zoneVehicleUpdatedSE(zoneVehicleUpdatedSE) {}

VehicleInfo VehicleSo::GetVehicleInfo(VEHICLE_TYPE type) const {
    const VehicleStateObject& vehicle = storage.VehicleData->At(type);
    const int speedCoefficient = storage.SpeedUpData->SpeedCoefficient();
    if (vehicle.NeedManager) return GetManagedVehicleInfo(type, vehicle.Quantity, speedCoefficient);

    const std::vector<float>& speeds = config.GetVehicleDataSo().VehicleSpeeds;
    // Levels start at 1 and the table at 0, so level 3 reads entry 2.
    const float speed = speeds.at(vehicle.Level - 1) * static_cast<float>(speedCoefficient);
    // Only the displayed speed is rounded. The ratio is taken against the unboosted speed of level
    // 1, so at level 1 a coefficient of 2 gives a ratio of 2.
    return {.speed = RoundHalfEven(speed, 1),
            .capacity = TripSize(vehicle.Level),
            .maxCapacity = kLargestTrip,
            .speedRatio = speed / speeds.front(),
            .quantity = vehicle.Quantity};
}

VehicleInfo VehicleSo::GetManagedVehicleInfo(VEHICLE_TYPE type, int quantity, int speedCoefficient) const {
    const MANAGER_TYPE managerType = CommonType::GetManagerTypeByTargetName(EnumName(type));
    const ManagerStateObject& manager = storage.ManagerData->At(managerType);
    const ManagerDataSo& tables = config.GetManagerDataSo();

    // The two drivers share one table and differ only in their columns, which are passed as member
    // pointers. VehicleInfo is filled by position here, so the values must follow the order of its
    // fields.
    const auto fromDriverRows = [&](auto capacityColumn, auto speedColumn) {
        const auto& rows = tables.ManagerProductionObjects;
        // A manager's level is the row number itself, without the minus 1 that vehicle levels
        // need.
        const double speed = rows.at(manager.Level).*speedColumn * speedCoefficient;
        return VehicleInfo{speed,
                           rows.at(manager.Level).*capacityColumn,
                           rows.back().*capacityColumn,
                           manager.IsAutomateOn(),
                           speed / rows.front().*speedColumn,
                           quantity};
    };
    using Row = ManagerProductionDataObject;
    if (managerType == MANAGER_TYPE::MANAGER_DIVER_1) return fromDriverRows(&Row::Drive1Capacity, &Row::Drive1Speed);
    if (managerType == MANAGER_TYPE::MANAGER_DIVER_2) return fromDriverRows(&Row::Drive2Capacity, &Row::Drive2Speed);

    // Types with any other manager use the festival table. Its column is already a ratio, so speed
    // and speedRatio are the same number.
    const auto& rows = tables.ManagerFestivalDataObjects;
    const double speed = rows.at(manager.Level).FestivalVehicleSpeedIncrRatio * speedCoefficient;
    return {.speed = speed,
            .capacity = static_cast<std::int64_t>(rows.at(manager.Level).FestivalVehicleCapacity),
            .maxCapacity = static_cast<std::int64_t>(rows.back().FestivalVehicleCapacity),
            .automate = manager.IsAutomateOn(),
            .speedRatio = speed,
            .quantity = 1};
}

double VehicleSo::GetCurrentLevelUpCost(VEHICLE_TYPE type) const {
    return LevelUpCosts(type).at(storage.VehicleData->At(type).Level - 1);
}

bool VehicleSo::IsLevelFull(VEHICLE_TYPE type) const {
    return storage.VehicleData->At(type).Level >= std::ssize(LevelUpCosts(type));
}

void VehicleSo::LevelUp(VEHICLE_TYPE type) {
    // The limit is tested first, so no coins are taken for a type that cannot rise.
    if (IsLevelFull(type) || !storage.CoinBalance->TryDecrAmount(GetCurrentLevelUpCost(type))) return;
    ++storage.VehicleData->At(type).Level;
    zoneVehicleUpdatedSE.Raise();
    balanceUpdatedSE.Raise();
}

const std::vector<double>& VehicleSo::VehicleQuantityLevelPrices() const {
    return config.GetVehicleDataSo().VehicleQuantityLevelPrices;
}

void VehicleSo::IncrVehicleQuantity(VEHICLE_TYPE type) {
    VehicleStateObject& vehicle = storage.VehicleData->At(type);
    const std::vector<double>& prices = VehicleQuantityLevelPrices();
    // The bound check also guards the unchecked index: with one vehicle the next costs prices[1].
    // The list is the same whatever the type.
    if (vehicle.Quantity >= std::ssize(prices) || !storage.CoinBalance->TryDecrAmount(prices[vehicle.Quantity])) return;
    ++vehicle.Quantity;
    zoneVehicleUpdatedSE.Raise();
    balanceUpdatedSE.Raise();
    eventLog.EventLog(fmt::format("vehicle_{}_incr_quantity", EnumName(type)));
}

std::string VehicleSo::VehicleTemplate(VEHICLE_TYPE type) const {
    return Dressed("vehicles/" + EnumName(type), sceneState.isInWestWorld);
}

std::string VehicleSo::AtlasVehicleIcons(VEHICLE_TYPE type) const {
    return "model:" + VehicleTemplate(type);
}

// Nine rows are loaded, so at() throws for VEHICLE_J and VEHICLE_K, whose values are 9 and 10.
const std::vector<double>& VehicleSo::LevelUpCosts(VEHICLE_TYPE type) const {
    return config.GetVehicleDataSo().VehicleDataObjects.at(static_cast<size_t>(type)).LeveUpCosts;
}

}  // namespace merrodale
