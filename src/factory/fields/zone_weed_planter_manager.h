#pragma once

#include <vector>

#include "factory/factory_models.h"
#include "factory/fields/zone_weed_handler_so.h"
#include "factory/fields/zone_weed_planter.h"
#include "factory/periodic_pass.h"
#include "infrastructure/scene_singleton.h"

namespace merrodale {

/// Keeps as many planters as are hired. Each pass sends the idle ones to a bare plot.
class ZoneWeedPlanterManager : public SceneSingleton<ZoneWeedPlanterManager> {
public:
    ZoneWeedPlanterManager(plan::Spot start, FactoryModels models, ZoneWeedHandlerSo zoneWeedHandlerSo,
                           ZoneWeedPlanter::Needs needs)
        : start(start), models(models), zoneWeedHandlerSo(zoneWeedHandlerSo), needs(needs) {}

    void ReplenishPlanters();
    void OnUpdate(float deltaTime) override;

    std::vector<ZoneWeedPlanter*> zoneWeedPlanters;

private:
    plan::Spot start;
    FactoryModels models;
    ZoneWeedHandlerSo zoneWeedHandlerSo;
    ZoneWeedPlanter::Needs needs;
    PeriodicPass pass;
};

}  // namespace merrodale
