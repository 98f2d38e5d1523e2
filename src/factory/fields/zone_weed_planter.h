/*
 * Declares the worker that replants bare plots. Its state goes from IDLE to MOVING to WORKING and
 * back, driven by the hooks that ZoneWeedWorker calls; a resumed job skips MOVING.
 */
#pragma once

#include "engine/core/named_enum.h"
#include "factory/fields/zone_weed_worker.h"
#include "infrastructure/channels/task_channel.h"

namespace merrodale {

class GlobalDataManager;
class ZoneWeedPlanterSo;

NAMED_ENUM(ZONE_WEED_PLANTER_STATE, IDLE, MOVING, WORKING);

/// Replants a bare plot, and is paid for it.
class ZoneWeedPlanter : public ZoneWeedWorker {
public:
    // References only: what they name must outlive the planter.
    struct Needs {
        GlobalDataManager& globalData;
        ZoneWeedPlanterSo& zoneWeedPlanterSo;
        TaskIncrSE& taskIncrSe;
    };

    explicit ZoneWeedPlanter(Needs needs) : needs(needs) {}

    // The manager hands out a plot only when this holds, so the state must return to IDLE once a
    // job ends.
    bool IsIdle() const { return currentState == ZONE_WEED_PLANTER_STATE::IDLE; }

private:
    void OnMoveStart() override { currentState = ZONE_WEED_PLANTER_STATE::MOVING; }
    void OnMoveEnd() override;
    void OnResume(ZoneWeed& plot, const ZoneWeedWorkerJob& job) override;
    void Plant(float left);
    void FinishWork();

    Needs needs;
    ZONE_WEED_PLANTER_STATE currentState = ZONE_WEED_PLANTER_STATE::IDLE;
};

}  // namespace merrodale
