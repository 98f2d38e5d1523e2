/*
 * Brings the planters in the scene up to the hired count and, on each periodic pass, sends idle
 * ones to bare plots. The list holds plain pointers to components that live on the scene's nodes.
 * Planters are added but never removed here.
 */
#include "factory/fields/zone_weed_planter_manager.h"

#include "factory/zone_creater.h"
#include "infrastructure/global_data_manager.h"
#include "infrastructure/save/training.h"

namespace merrodale {

void ZoneWeedPlanterManager::ReplenishPlanters() {
    const StorageDataSo& storage = needs.globalData.StorageDataSo;
    while (std::ssize(zoneWeedPlanters) < storage.Training->PlantationHireCount) {
        // The index makes the key, ZoneWeedPlanter_0 for the first, under which the planter's
        // place and job are saved; changing the format would lose them.
        const std::string key = Format("ZoneWeedPlanter_{0}", zoneWeedPlanters.size());
        auto& planter = start.AddTo(GetNode(), key).Add<ZoneWeedPlanter>(needs);
        planter.Initialize(*storage.ZoneWeedData, key,
                           models.Figure(Format("planter?look={0}", zoneWeedPlanters.size())));
        zoneWeedPlanters.push_back(&planter);
    }
}

void ZoneWeedPlanterManager::OnUpdate(float deltaTime) {
    // Until the zones are ready the pass timer is not even asked.
    if (!ZoneCreater::IsInit(GetEngine()) || !pass.IsDue(deltaTime)) return;
    for (ZoneWeedPlanter* planter : zoneWeedPlanters) {
        planter->SyncTransform();
        if (!planter->IsIdle()) continue;
        ZoneWeed* plot =
            zoneWeedHandlerSo.FindNearZoneWeedAreaItem(planter->GetNode().Position(), ZONE_WEED_STATE::PICKED);
        // There is none for the others either.
        if (plot == nullptr) return;
        // This makes the planter MOVING, so later passes do not send it elsewhere.
        planter->StartWork(*plot);
    }
}

}  // namespace merrodale
