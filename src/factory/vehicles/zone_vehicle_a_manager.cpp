/*
 * Brings the number of forklifts up to the saved Quantity, at start-up and whenever it is asked
 * again; the bays must be taken first, as they cap the number.
 */
#include "factory/vehicles/zone_vehicle_a_manager.h"

#include "factory/vehicles/vehicle_data.h"
#include "infrastructure/save/storage_data_so.h"

namespace merrodale {

ZoneVehicleAManager::ZoneVehicleAManager(const ZoneVehicle::Needs& needs, const ZoneTransportSo& zoneTransportSo,
                                         GameEffectManagerSE& effectSE)
    : SceneSingleton(needs, zoneTransportSo, {VEHICLE_TYPE::VEHICLE_A}), effectSE(effectSE) {}

void ZoneVehicleAManager::Initialize() {
    TakeBays();
    CheckAllManager();
    ReplenishWorkers();
}

void ZoneVehicleAManager::ReplenishWorkers() {
    const int quantity = needs.storage.VehicleData->At(VEHICLE_TYPE::VEHICLE_A).Quantity;
    // Each new forklift gets the bay at the current count. With a Quantity of 5, 3 forklifts and 4
    // bays, one is added.
    while (std::ssize(zoneVehicles) < quantity && zoneVehicles.size() < bays.size()) {
        const Node& bay = *bays[zoneVehicles.size()];
        AddVehicle(VEHICLE_TYPE::VEHICLE_A, bay);
        effectSE.Raise({GAME_EFFECT_TYPE::SHOW, bay.Position()});
    }
}

}  // namespace merrodale
