/*
 * Declares the paymaster of field workers and a subtype for each trade. Both subtypes pay alike;
 * what differs is the training passed in, which sets the rate. Everything is held by reference and
 * must outlive the object.
 */
#pragma once

#include "infrastructure/channels/effect_channels.h"

namespace merrodale {

class GlobalConfigDataManager;
class StorageDataSo;
class WorkerTraining;

/// Pays a field worker's finished job at the income that their training gives.
class ZoneWeedWorkerSo {
public:
    ZoneWeedWorkerSo(StorageDataSo& storage, const GlobalConfigDataManager& config, const WorkerTraining& training,
                     GameEffectManagerSE& effectSE, Channel<>& balanceUpdatedSE);

    // Takes the seconds to pay for, which a boost may have made longer than the job took.
    void IncrIncome(float seconds, glm::vec3 plotPosition);

private:
    StorageDataSo& storage;
    const GlobalConfigDataManager& config;
    const WorkerTraining& training;
    GameEffectManagerSE& effectSE;
    Channel<>& balanceUpdatedSE;
};

class ZoneWeedPickerSo : public ZoneWeedWorkerSo {
public:
    static constexpr char AudioClipPicker1[] = "harvest_1";
    /// For the evolved tools.
    static constexpr char AudioClipPicker2[] = "harvest_2";

    using ZoneWeedWorkerSo::ZoneWeedWorkerSo;
};

// Adds nothing but a distinct type, so that a planter cannot be handed the pickers' pay by
// mistake.
class ZoneWeedPlanterSo : public ZoneWeedWorkerSo {
public:
    using ZoneWeedWorkerSo::ZoneWeedWorkerSo;
};

}  // namespace merrodale
