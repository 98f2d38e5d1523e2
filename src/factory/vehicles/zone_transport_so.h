#pragma once

#include <optional>

#include "infrastructure/enums/factory_types.h"

namespace merrodale {

class StorageDataSo;

/// Chooses where a vehicle loads and unloads, so that the chain stays balanced. It keeps no state: every answer comes
/// from the saved stores as they are at that moment.
class ZoneTransportSo {
public:
    explicit ZoneTransportSo(StorageDataSo& storage) : storage(storage) {}

    /// The fullest store of the vehicle's list that no other vehicle is heading for.
    std::optional<ZONE_STORE_TYPE> GetAvailablePackZoneStore(VEHICLE_TYPE vehicle) const;

    /// The first store with room; for the vehicles that feed machines, the emptiest. Asking for VEHICLE_J also sizes
    /// the truck's store to the accepted order.
    std::optional<ZONE_STORE_TYPE> GetAvailableUnpackZoneStore(VEHICLE_TYPE vehicle) const;

private:
    StorageDataSo& storage;
};

}  // namespace merrodale
