#pragma once

#include "infrastructure/enums/factory_types.h"

namespace merrodale {

class StorageDataSo;

/// Which fields of the current map are open.
class ZoneWeedAreaManagerSo {
public:
    explicit ZoneWeedAreaManagerSo(const StorageDataSo& storage) : storage(storage) {}

    bool IsLocked(ZONE_WEED_AREA_TYPE area) const;
    int GetUnlockZoneWeedAreaCount() const;

private:
    const StorageDataSo& storage;
};

}  // namespace merrodale
