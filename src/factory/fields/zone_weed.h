#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "factory/factory_models.h"
#include "factory/fields/zone_weed_data.h"
#include "infrastructure/channels/effect_channels.h"

namespace merrodale {

class Model;
class TweenScale;

/// The models of a plot: bare, its four stages of growth, and ripe.
using PlantModels = std::array<std::string, FactoryModels::kPlantModelCount>;

/// One plot of a field. A planter plants it, it grows for four minutes, a picker harvests it, and the harvest stays on
/// it until the field's store has room.
class ZoneWeed : public Component {
public:
    /// The models may change; call `ResetType` then.
    ZoneWeed(const PlantModels& plantModels, GameEffectManagerSE& effectSE)
        : plantModels(plantModels), effectSE(effectSE) {}

    void Initialize(ZoneWeedData& data, ZONE_WEED_AREA_TYPE area, int itemId);
    void ResetType();

    ZONE_WEED_AREA_TYPE Area() const { return zoneWeedAreaType; }
    /// The key of its saved entry.
    const std::string& Key() const { return key; }
    ZONE_WEED_STATE State() const { return stateObject->ZoneWeedState; }

    /// Reserves it for one worker, until that worker's job sets one of the three states below.
    void SetAsLocked() { IsLocked = true; }
    void SetAsPicking();
    void SetAsWaitingForCollected();
    void SetAsPicked();
    void SetAsGrowing();

    bool IsLocked = false;

private:
    void ChangeState(ZONE_WEED_STATE state);
    void HandleState();
    void Growing();
    void SetAsPipe();
    void PickedClear();
    void Show(int modelIndex);
    Model& LoadWeedObject(int modelIndex);

    const PlantModels& plantModels;
    GameEffectManagerSE& effectSE;
    ZONE_WEED_AREA_TYPE zoneWeedAreaType{};
    std::string key;
    std::shared_ptr<ZoneWeedStateObject> stateObject;
    int growingLevel = -1;
    TweenScale* growingAnim = nullptr;
    /// Made when first needed, and from then on only shown and hidden.
    std::array<Model*, FactoryModels::kPlantModelCount> cachedWeedObjs{};
    Model* currentWeedObj = nullptr;
};

}  // namespace merrodale
