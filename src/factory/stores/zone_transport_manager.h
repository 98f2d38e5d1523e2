#pragma once

#include <vector>

#include "engine/core/channel.h"
#include "factory/factory_models.h"
#include "infrastructure/scene_singleton.h"

namespace merrodale {

class StorageDataSo;
class ZoneStoreManager;
class ZoneTransport;

/// Creates the three belts where the plan has them.
class ZoneTransportManager : public SceneSingleton<ZoneTransportManager> {
public:
    ZoneTransportManager(const FactoryPlan& plan, FactoryModels models, const StorageDataSo& storage,
                         const ZoneStoreManager& stores, Channel<>& zoneStoreUpdateSE)
        : plan(plan), models(models), storage(storage), stores(stores), zoneStoreUpdateSE(zoneStoreUpdateSE) {}

    /// The stores must exist by now.
    void Initialize();
    /// Lets every belt take what is waiting for it.
    void OnCheckAndAction();

private:
    const FactoryPlan& plan;
    FactoryModels models;
    const StorageDataSo& storage;
    const ZoneStoreManager& stores;
    Channel<>& zoneStoreUpdateSE;
    std::vector<ZoneTransport*> zoneTransports;
};

}  // namespace merrodale
