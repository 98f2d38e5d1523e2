#pragma once

#include <vector>

#include "factory/fields/zone_weed.h"
#include "infrastructure/channels/ui_channels.h"
#include "infrastructure/scene_singleton.h"

namespace merrodale {

class GlobalDataManager;
class ZoneWeedManager;

/// Creates the five fields where the plan has them, and keeps their plants at the researched strain. A tap on a field
/// opens the plantation page.
class ZoneWeedAreaManager : public SceneSingleton<ZoneWeedAreaManager> {
public:
    ZoneWeedAreaManager(const FactoryPlan& plan, FactoryModels models, const GlobalDataManager& globalData,
                        GameEffectManagerSE& effectSE, UIShowSE& uiShowSE)
        : plan(plan), models(models), globalData(globalData), effectSE(effectSE), uiShowSE(uiShowSE) {}

    void Initialize();
    /// Shows every plot with the plants of the current research level.
    void InitializeAndResetType();
    void CheckLock();
    /// The plot with that saved key, or null.
    ZoneWeed* Find(const std::string& key) const;

    /// By ZONE_WEED_AREA_TYPE.
    std::vector<ZoneWeedManager*> ZoneWeedManagers;

private:
    ZoneWeedManager& CreateArea(ZONE_WEED_AREA_TYPE area);

    const FactoryPlan& plan;
    FactoryModels models;
    const GlobalDataManager& globalData;
    GameEffectManagerSE& effectSE;
    UIShowSE& uiShowSE;
    PlantModels plantModels;
};

}  // namespace merrodale
