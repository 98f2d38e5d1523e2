#pragma once

#include "engine/core/task.h"
#include "factory/factory_models.h"
#include "infrastructure/scene_singleton.h"

namespace merrodale {

class GlobalDataManager;
class NormalGuestSo;

/// Builds the running factory out of the saved records, once its scenes are loaded, by starting the scene's managers in
/// the order in which they depend on each other.
class ZoneCreater : public SceneSingleton<ZoneCreater> {
public:
    ZoneCreater(const FactoryPlan& plan, FactoryModels models, const GlobalDataManager& globalData,
                NormalGuestSo& normalGuestSo, int memoryMegabytes)
        : plan(plan),
          models(models),
          globalData(globalData),
          normalGuestSo(normalGuestSo),
          memoryMegabytes(memoryMegabytes) {}

    /// Whether there is a factory, and it has started. Nothing in it looks for work before that.
    static bool IsInit(Engine& engine);

    /// Does nothing a second time, as after a town visit, which this scene outlives. If a step throws, the task fails
    /// and the factory stays idle.
    Task<> Initialize();

    bool isInit = false;

private:
    ZONE_LAYER_TYPE CurrentLayout() const;
    /// Places a layout's props, and scans the ground that is left.
    void Init(ZONE_LAYER_TYPE layout);

    const FactoryPlan& plan;
    FactoryModels models;
    const GlobalDataManager& globalData;
    NormalGuestSo& normalGuestSo;
    int memoryMegabytes;
};

}  // namespace merrodale
