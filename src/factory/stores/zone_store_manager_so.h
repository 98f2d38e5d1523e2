#pragma once

#include <vector>

#include "engine/core/channel.h"
#include "infrastructure/channels/task_channel.h"
#include "infrastructure/enums/factory_types.h"
#include "infrastructure/save/custom_transform.h"

namespace merrodale {

class EventLogManager;
class GlobalConfigDataManager;
class StorageDataSo;

/// The rules of the stores that need no scene: which are in use, where they have been moved to, and the purchase of a
/// field.
class ZoneStoreManagerSo {
public:
    ZoneStoreManagerSo(StorageDataSo& storage, const GlobalConfigDataManager& config, EventLogManager& eventLog,
                       Channel<>& balanceUpdatedSE, Channel<>& zoneWeedAreaUnlockedSE,
                       Channel<ZONE_STORE_TYPE>& zoneWeedAreaPosChangeSE, TaskIncrSE& taskIncrSe);

    /// Buys the field, unless it is open already or the coins are short.
    void Unlock(ZONE_WEED_AREA_TYPE area);
    /// Puts each machine's two stores in use exactly if the machine is built.
    void CheckUsed();
    /// Moves a store. The placement is upright, as a point of the floor plan is.
    void ChangeTargetPos(ZONE_STORE_TYPE type, const CustomTransform& placement);

    /// Where ChangeTargetPos last put each store, by ZONE_STORE_TYPE. Never saved.
    std::vector<CustomTransform> InitializedTransforms{EnumValues<ZONE_STORE_TYPE>().size()};

private:
    StorageDataSo& storage;
    const GlobalConfigDataManager& config;
    EventLogManager& eventLog;
    Channel<>& balanceUpdatedSE;
    Channel<>& zoneWeedAreaUnlockedSE;
    Channel<ZONE_STORE_TYPE>& zoneWeedAreaPosChangeSE;
    TaskIncrSE& taskIncrSe;
};

}  // namespace merrodale
