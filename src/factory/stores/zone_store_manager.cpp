/*
 * Builds one ZoneStore per store type, from the plan entry with the same index, and passes
 * scene-wide requests on to them.
 */
#include "factory/stores/zone_store_manager.h"

#include "factory/stores/zone_store_manager_so.h"

namespace merrodale {

void ZoneStoreManager::Initialize() {
    for (const ZONE_STORE_TYPE type : EnumValues<ZONE_STORE_TYPE>()) {
        auto& store = GetNode().AddChild().Add<ZoneStore>(storeNeeds);
        store.Initialize(type, plan.stores.at(ToInt(type)));
        ZoneStores.Set(type, &store);
    }
    CheckUsed();
}

void ZoneStoreManager::CheckUsed() {
    // The rules set the flags first, because each store then shows or hides its mark by its flag.
    zoneStoreManagerSo.CheckUsed();
    for (const auto& [type, store] : ZoneStores)
        store->CheckUsed();
}

void ZoneStoreManager::OnRefresh() {
    for (const auto& [type, store] : ZoneStores)
        store->OnRefresh(true);
}

void ZoneStoreManager::ChangeAreaPos(ZONE_STORE_TYPE type) {
    // Before Initialize there is no store to move, so the call does nothing.
    if (!ZoneStores.Contains(type)) return;
    const CustomTransform& placement = zoneStoreManagerSo.InitializedTransforms.at(ToInt(type));
    At(type).MoveTo(placement.Position, placement.Rotation);
}

}  // namespace merrodale
