/*
 * Fills the bays with one vehicle each at the start, and later passes the end of an order on to
 * the vehicle that serves it. Either vehicle may be absent, so both handlers check for null.
 */
#include "factory/vehicles/zone_vehicle_manager.h"

#include "infrastructure/scene_state.h"

namespace merrodale {

ZoneVehicleManager::ZoneVehicleManager(const ZoneVehicle::Needs& needs, const ZoneTransportSo& zoneTransportSo)
    : SceneSingleton(needs, zoneTransportSo, {VEHICLE_TYPE::VEHICLE_J, VEHICLE_TYPE::VEHICLE_K}) {}

void ZoneVehicleManager::OnNormalOrderStateChange(ORDER_STATE state) {
    ZoneVehicle* vehicle = GetVehicle(VEHICLE_TYPE::VEHICLE_J);
    if (vehicle && state == ORDER_STATE::COMPLETE) vehicle->ClearProduct();
    if (vehicle && state == ORDER_STATE::CANCEL) vehicle->ClearAndToIdle();
}

void ZoneVehicleManager::OnBigOrderStateChange(ORDER_STATE state) {
    ZoneVehicle* vehicle = GetVehicle(VEHICLE_TYPE::VEHICLE_K);
    if (vehicle && state == ORDER_STATE::CANCEL) vehicle->ClearAndToIdle();
}

void ZoneVehicleManager::OnStart() {
    TakeBays();
    // Must come before the loop, which would otherwise give the last bay a vehicle.
    if (needs.sceneState.isInWestWorld) bays.pop_back();
    CheckAllManager();
    // Bay 0 gives value 1, VEHICLE_B, since VEHICLE_A has its own manager.
    for (size_t bay = 0; bay < bays.size(); ++bay)
        AddVehicle(static_cast<VEHICLE_TYPE>(bay + 1), *bays[bay]);
}

}  // namespace merrodale
