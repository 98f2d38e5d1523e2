#pragma once

#include "engine/core/ordered_map.h"
#include "factory/stores/zone_store.h"
#include "infrastructure/scene_singleton.h"

namespace merrodale {

class ZoneStoreManagerSo;

/// Creates the 43 stores where the plan has them, and is how everything else in the scene reaches one.
class ZoneStoreManager : public SceneSingleton<ZoneStoreManager> {
public:
    ZoneStoreManager(const FactoryPlan& plan, ZoneStoreManagerSo& zoneStoreManagerSo, ZoneStore::Needs storeNeeds)
        : plan(plan), zoneStoreManagerSo(zoneStoreManagerSo), storeNeeds(storeNeeds) {}

    void Initialize();
    /// Throws before `Initialize`.
    ZoneStore& At(ZONE_STORE_TYPE type) const { return *ZoneStores.At(type); }

    /// Brings the stores of newly built machines into use, and shows their marks.
    void CheckUsed();
    /// Redraws every store, with effects.
    void OnRefresh();
    /// Moves a store to where the rules have just placed it.
    void ChangeAreaPos(ZONE_STORE_TYPE type);

    OrderedMap<ZONE_STORE_TYPE, ZoneStore*> ZoneStores;

private:
    const FactoryPlan& plan;
    ZoneStoreManagerSo& zoneStoreManagerSo;
    ZoneStore::Needs storeNeeds;
};

}  // namespace merrodale
