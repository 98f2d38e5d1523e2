#pragma once

#include "factory/fields/zone_weed.h"

namespace merrodale {

class StorageDataSo;
class ZoneWeedAreaManager;

/// Finds a worker the next plot.
class ZoneWeedHandlerSo {
public:
    ZoneWeedHandlerSo(const ZoneWeedAreaManager& fields, const StorageDataSo& storage)
        : fields(fields), storage(storage) {}

    /// The nearest free plot in this state, within the nearest open field that has one. Fields whose store is full
    /// come last. Null when there is none.
    ZoneWeed* FindNearZoneWeedAreaItem(Vec3 position, ZONE_WEED_STATE wanted) const;

private:
    const ZoneWeedAreaManager& fields;
    const StorageDataSo& storage;
};

}  // namespace merrodale
