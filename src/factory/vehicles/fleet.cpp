/*
 * Pairs vehicles with stores that can load them or take their goods. Once ZoneCreater reports that
 * it is ready, saved trips are resumed; from then on each frame walks the vehicles in service
 * order and sends the free ones to load, unload or go back. ZoneTransportSo picks the stores, and
 * the vehicle itself carries out the trip. OnInterval reorders that same list and passes on
 * changes in the boosts.
 */
#include "factory/vehicles/fleet.h"

#include <algorithm>

#include "engine/core/random.h"
#include "factory/figures/manager_figures.h"
#include "factory/orders/order_data.h"
#include "factory/stores/zone_store_manager.h"
#include "factory/vehicles/zone_transport_so.h"
#include "factory/zone_creater.h"
#include "infrastructure/common_type/manager_tables.h"
#include "infrastructure/save/storage_data_so.h"
#include "progression/boosts/no_sleep_data.h"
#include "progression/boosts/speed_up_data.h"

namespace merrodale {

using enum VEHICLE_TYPE;

Fleet::Fleet(const ZoneVehicle::Needs& needs, const ZoneTransportSo& zoneTransportSo,
             std::vector<VEHICLE_TYPE> vehicleManager)
    : needs(needs), zoneTransportSo(zoneTransportSo), vehicleManager(std::move(vehicleManager)) {}

ZoneVehicle* Fleet::GetSleepVehicle() const {
    const auto found = std::ranges::find_if(zoneVehicles, &ZoneVehicle::IsSleeping);
    return found != zoneVehicles.end() ? *found : nullptr;
}

ZoneVehicle* Fleet::GetVehicle(VEHICLE_TYPE type) const {
    const auto found = std::ranges::find(zoneVehicles, type, &ZoneVehicle::ZoneVehicleType);
    return found != zoneVehicles.end() ? *found : nullptr;
}

void Fleet::OnInterval() {
    NoticeBoosts();

    GetEngine().GetRandom().Shuffle(zoneVehicles);
    const auto serveAt = [&](size_t place, VEHICLE_TYPE type) {
        const auto found = std::ranges::find(zoneVehicles, type, &ZoneVehicle::ZoneVehicleType);
        if (found != zoneVehicles.end()) std::swap(*found, zoneVehicles.at(place));
    };
    // VEHICLE_K has to go second, because this swap may move it: from K, A, J the first swap gives
    // J, A, K and the second J, K, A.
    serveAt(0, VEHICLE_J);
    serveAt(1, VEHICLE_K);
}

void Fleet::OnManagerLevelUp() {
    CheckAllManager();
    RefreshWakeUp();
}

void Fleet::RefreshWakeUp() {
    std::ranges::for_each(zoneVehicles, &ZoneVehicle::RefreshManagerWakeUp);
}

void Fleet::OnZoneVehicleUpdate() {
    std::ranges::for_each(zoneVehicles, &ZoneVehicle::RefreshSpeed);
}

void Fleet::CheckUsed() {
    std::ranges::for_each(zoneVehicles, &ZoneVehicle::CheckUsed);
}

void Fleet::OnUpdate(float) {
    if (!ZoneCreater::IsInit(GetEngine())) return;
    // The exchange lets this run once, before any work is handed out; vehicles added later are
    // resumed by AddVehicle.
    if (!std::exchange(isResumed, true))
        std::ranges::for_each(zoneVehicles, [this](ZoneVehicle* vehicle) { Resume(*vehicle); });
    for (ZoneVehicle* vehicle : zoneVehicles) {
        if (!vehicle->IsUsed()) continue;
        if (vehicle->IsOrderVehicle() && !IsOrderWorked(vehicle->ZoneVehicleType)) vehicle->UnLockPackArea();
        // Delivery is tested first, so a vehicle that qualifies for both is not treated as waiting
        // for work.
        if (vehicle->IsCanUnpack()) {
            HandOutDelivery(*vehicle);
        } else if (vehicle->IsWaitWork()) {
            HandOutPickUp(*vehicle);
        }
    }
}

void Fleet::AddVehicle(VEHICLE_TYPE type, const Node& bay) {
    // Counted before the new one joins the list, so indices start at 0 for each type: with two
    // forklifts present the next gets 2.
    const auto index = static_cast<int>(std::ranges::count(zoneVehicles, type, &ZoneVehicle::ZoneVehicleType));
    auto& vehicle = GetNode().AddChild(EnumName(type)).Add<ZoneVehicle>(needs, type, bay, index);
    zoneVehicles.push_back(&vehicle);
    vehicle.Initialize();
    if (isResumed) Resume(vehicle);
}

/// An order vehicle carries only for an order being worked.
void Fleet::Resume(ZoneVehicle& vehicle) {
    const bool mayCarryOn = !vehicle.IsOrderVehicle() || IsOrderWorked(vehicle.ZoneVehicleType);
    vehicle.ResumeTrip(*ZoneStoreManager::Instance(GetEngine()), mayCarryOn);
}

void Fleet::CheckAllManager() {
    for (const VEHICLE_TYPE type : vehicleManager) {
        // Values 0 and 1 share bay 0, and after that the bay is one behind the value, so 9 gives
        // bay 8. A type without such a bay is passed over.
        const int bay = std::max(ToInt(type) - 1, 0);
        if (bay < std::ssize(bays)) CheckManager(type, *bays[bay]);
    }
}

// The menu announces the end of a boost, but not from under a page, nor once it has gone for a visit to the town.
void Fleet::NoticeBoosts() {
    const bool isSpeedUp = needs.storage.SpeedUpData->IsSpeedUp();
    const bool isNoSleep = needs.storage.NoSleepData->IsNoSleep();
    // The exchange stores the new state and yields the old, so both the start and the end of a
    // boost refresh the speeds.
    if (std::exchange(wasSpeedUp, isSpeedUp) != isSpeedUp) OnZoneVehicleUpdate();
    if (std::exchange(wasNoSleep, isNoSleep) != isNoSleep) RefreshWakeUp();
}

void Fleet::CheckManager(VEHICLE_TYPE type, Node& bay) {
    const MANAGER_TYPE manager = CommonType::GetManagerTypeByTargetName(EnumName(type));
    // The type is inserted only once its manager is hired, so a later check can still add the
    // figure, and a repeated check adds no second one.
    if (!needs.managerFigures.IsHired(manager) || !managerDic.insert(type).second) return;
    // To the left of the bay and a little back, clear of the way out, and facing the vehicle.
    needs.managerFigures.AddRole(bay, manager, {.path = {{2.1f, 0, -0.3f}, {2.1f, 0, -0.9f}}, .dir = {-1, 0, 0.5f}});
}

bool Fleet::IsOrderWorked(VEHICLE_TYPE type) const {
    const OrderData& orders = *needs.storage.OrderData;
    // Any type but VEHICLE_J reads the big order, so callers ask only about order vehicles.
    return (type == VEHICLE_J ? orders.OrderState : orders.BigOrderState) == ORDER_STATE::AGREE_WORKING;
}

void Fleet::HandOutDelivery(ZoneVehicle& vehicle) const {
    const VEHICLE_TYPE type = vehicle.ZoneVehicleType;
    // An ordinary vehicle with room left fetches more first, even when a store could take its load
    // now.
    if (vehicle.IsWaitingForUnpack() && !vehicle.IsOrderVehicle() && !vehicle.IsFull()) {
        if (const auto topUp = zoneTransportSo.GetAvailablePackZoneStore(type))
            return vehicle.StartWorkPack(StoreOf(*topUp));
    }
    if (const auto target = zoneTransportSo.GetAvailableUnpackZoneStore(type))
        return vehicle.StartWorkUnpack(StoreOf(*target));
    if (vehicle.IsWaitingForUnpack() || vehicle.IsToSleep()) vehicle.Back();
}

void Fleet::HandOutPickUp(ZoneVehicle& vehicle) const {
    // This goes before the search, which passes over locked stores.
    if (vehicle.IsOrderVehicle()) vehicle.UnLockPackArea();
    const auto source = zoneTransportSo.GetAvailablePackZoneStore(vehicle.ZoneVehicleType);
    const auto target = zoneTransportSo.GetAvailableUnpackZoneStore(vehicle.ZoneVehicleType);
    // Nothing is fetched until there is also somewhere to put it.
    if (source && target) vehicle.StartWorkPack(StoreOf(*source));
}

ZoneStore& Fleet::StoreOf(ZONE_STORE_TYPE type) const {
    return ZoneStoreManager::Instance(GetEngine())->At(type);
}

}  // namespace merrodale
