#pragma once

#include <vector>

#include "factory/factory_models.h"
#include "factory/fields/zone_weed_handler_so.h"
#include "factory/fields/zone_weed_picker.h"
#include "factory/periodic_pass.h"
#include "infrastructure/scene_singleton.h"

namespace merrodale {

/// Keeps as many pickers as are hired. Each pass sends the idle ones to a ripe plot, and has those who have harvested
/// deliver.
class ZoneWeedPickerManager : public SceneSingleton<ZoneWeedPickerManager> {
public:
    ZoneWeedPickerManager(plan::Spot start, FactoryModels models, ZoneWeedHandlerSo zoneWeedHandlerSo,
                          ZoneWeedPicker::Needs needs)
        : start(start), models(models), zoneWeedHandlerSo(zoneWeedHandlerSo), needs(needs) {}

    void ReplenishPickers();
    void OnUpdate(float deltaTime) override;

    std::vector<ZoneWeedPicker*> zoneWeedPickers;

private:
    plan::Spot start;
    FactoryModels models;
    ZoneWeedHandlerSo zoneWeedHandlerSo;
    ZoneWeedPicker::Needs needs;
    PeriodicPass pass;
};

}  // namespace merrodale
