/*
 * Chooses the store where a vehicle should load or unload next, or none. Candidates come from the
 * route tables and are filtered by the saved store states; VEHICLE_J instead gets the single store
 * that matches the product of the order being worked. Nothing is reserved here, so an answer holds
 * only until the stores change.
 */
#include "factory/vehicles/zone_transport_so.h"

#include "factory/orders/order_data.h"
#include "factory/stores/zone_store_data.h"
#include "factory/vehicles/vehicle_tables.h"
#include "infrastructure/save/storage_data_so.h"

namespace merrodale {
namespace {

using enum VEHICLE_TYPE;
using Choice = std::optional<ZONE_STORE_TYPE>;

bool CanLoadAt(const ZoneStoreStateObject& store) {
    return !store.IsLocked && store.IsUsed() && !store.IsEmpty();
}

bool CanUnloadAt(const ZoneStoreStateObject& store) {
    return store.IsUsed() && !store.IsOccupyFull();
}

bool FeedsMachines(VEHICLE_TYPE type) {
    return type == VEHICLE_B || type == VEHICLE_D || type == VEHICLE_E || type == VEHICLE_F;
}

/// The entry of one of VEHICLE_J's lists that belongs to the order being worked.
Choice StoreOfWorkingOrder(const OrderData& orders, const std::vector<ZONE_STORE_TYPE>& byProduct) {
    if (orders.OrderState != ORDER_STATE::AGREE_WORKING) return std::nullopt;
    const auto order = orders.GetCurrentOrder();
    return order ? Choice(byProduct.at(order->OrderTypeIndex)) : std::nullopt;
}

}  // namespace

Choice ZoneTransportSo::GetAvailablePackZoneStore(VEHICLE_TYPE vehicle) const {
    const ZoneStoreData& stores = *storage.ZoneStoreData;
    const auto& candidates = CommonType::ZONE_VEHICLE_PACK_STORE_MAP(vehicle);
    if (vehicle == VEHICLE_J) {
        const Choice stock = StoreOfWorkingOrder(*storage.OrderData, candidates);
        return stock && CanLoadAt(stores.At(*stock)) ? stock : std::nullopt;
    }
    // VEHICLE_K has goods to fetch only while a big order is being worked.
    if (vehicle == VEHICLE_K && storage.OrderData->BigOrderState != ORDER_STATE::AGREE_WORKING) return std::nullopt;

    Choice fullest;
    for (const ZONE_STORE_TYPE type : candidates) {
        const ZoneStoreStateObject& store = stores.At(type);
        // The comparison is strict, so on a tie the first listed store stays: stocks of 5, 8 and 8
        // give the second.
        if (CanLoadAt(store) && (!fullest || store.Capacity() > stores.At(*fullest).Capacity())) fullest = type;
    }
    return fullest;
}

Choice ZoneTransportSo::GetAvailableUnpackZoneStore(VEHICLE_TYPE vehicle) const {
    const ZoneStoreData& stores = *storage.ZoneStoreData;
    const auto& candidates = CommonType::ZONE_VEHICLE_UNPACK_STORE_MAP(vehicle);
    if (vehicle == VEHICLE_J) {
        const Choice truck = StoreOfWorkingOrder(*storage.OrderData, candidates);
        if (!truck) return std::nullopt;
        ZoneStoreStateObject& store = stores.At(*truck);
        // The order sets how much the truck takes, so the limit is refreshed before IsFull is
        // asked. This writes to the store's state even though the method is const.
        store.ResetMaxCapacity(storage.OrderData->GetOrderNeedMaxCount());
        return store.IsUsed() && !store.IsFull() ? truck : std::nullopt;
    }

    Choice emptiest;
    for (const ZONE_STORE_TYPE type : candidates) {
        const ZoneStoreStateObject& store = stores.At(type);
        if (!CanUnloadAt(store)) continue;
        // The first usable store will do unless the vehicle feeds machines; then the lowest stock
        // wins, and 6, 2 and 4 give the second.
        if (!FeedsMachines(vehicle)) return type;
        if (!emptiest || store.Capacity() < stores.At(*emptiest).Capacity()) emptiest = type;
    }
    return emptiest;
}

}  // namespace merrodale
