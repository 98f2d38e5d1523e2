#pragma once

#include "engine/core/channel.h"
#include "engine/core/named_enum.h"
#include "factory/fields/zone_weed_worker.h"
#include "infrastructure/channels/task_channel.h"

namespace merrodale {

class AudioSource;
class GlobalDataManager;
class GuideSo;
class ZoneStoreManager;
class ZoneWeedPickerSo;
class ZoneWeedPickerToolSo;

/// WORKING_OVER: harvested and not yet delivered. WAITING_FOR_IDLE: the same, after finding the store full.
NAMED_ENUM(ZONE_WEED_PICKER_STATE, IDLE, MOVING, WORKING, WORKING_OVER, WAITING_FOR_IDLE);

/// Harvests a ripe plot, is paid for it, and puts the harvest into that field's store.
class ZoneWeedPicker : public ZoneWeedWorker {
public:
    struct Needs {
        GlobalDataManager& globalData;
        ZoneWeedPickerSo& zoneWeedPickerSo;
        const ZoneWeedPickerToolSo& zoneWeedPickerToolSo;
        GuideSo& guideSo;
        const ZoneStoreManager& stores;
        TaskIncrSE& taskIncrSe;
        Channel<>& zoneStoreUpdatedSE;
    };

    explicit ZoneWeedPicker(Needs needs) : needs(needs) {}

    void OnCreate() override;
    void OnStart() override { SetTool(kNoTool); }

    bool IsIdle() const { return currentState == ZONE_WEED_PICKER_STATE::IDLE; }
    bool IsWorkOver() const { return currentState == ZONE_WEED_PICKER_STATE::WORKING_OVER; }
    bool IsWaitingFinishWork() const { return currentState == ZONE_WEED_PICKER_STATE::WAITING_FOR_IDLE; }
    /// Delivers the harvest, or goes on holding it while the store is full.
    void TryFinishWork();

private:
    static constexpr int kNoTool = -1;

    void OnMoveStart() override { currentState = ZONE_WEED_PICKER_STATE::MOVING; }
    void OnMoveEnd() override;
    void OnResume(ZoneWeed& plot, const ZoneWeedWorkerJob& job) override;
    void Harvest(float seconds, float left);
    float SecondsForThisHarvest() const;
    void EndHarvest(float seconds);
    void WaitingFinishWork() { currentState = ZONE_WEED_PICKER_STATE::WAITING_FOR_IDLE; }
    void FinishWork();
    void SetTool(int evolveLevel);

    Needs needs;
    ZONE_WEED_PICKER_STATE currentState = ZONE_WEED_PICKER_STATE::IDLE;
    AudioSource* pickAS = nullptr;
};

}  // namespace merrodale
