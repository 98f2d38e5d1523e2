/*
 * Applies store and field rules to the saved data and announces the results through channels,
 * without touching the scene. Unlock pays for a field, CheckUsed copies each machine's built state
 * to its two stores, and ChangeTargetPos notes a placement for the scene to fetch. In each case
 * that raises a channel the data is written first, so listeners read the new state.
 */
#include "factory/stores/zone_store_manager_so.h"

#include "engine/core/format.h"
#include "factory/fields/zone_weed_area_data_so.h"
#include "factory/fields/zone_weed_data.h"
#include "factory/machines/machine_data.h"
#include "factory/machines/machine_tables.h"
#include "factory/stores/zone_store_data.h"
#include "infrastructure/analytics/event_log_manager.h"
#include "infrastructure/config/global_config_data_manager.h"
#include "infrastructure/save/storage_data_so.h"

namespace merrodale {

ZoneStoreManagerSo::ZoneStoreManagerSo(StorageDataSo& storage, const GlobalConfigDataManager& config,
                                       EventLogManager& eventLog, Channel<>& balanceUpdatedSE,
                                       Channel<>& zoneWeedAreaUnlockedSE,
                                       Channel<ZONE_STORE_TYPE>& zoneWeedAreaPosChangeSE, TaskIncrSE& taskIncrSe)
    : storage(storage),
      config(config),
      eventLog(eventLog),
      balanceUpdatedSE(balanceUpdatedSE),
      zoneWeedAreaUnlockedSE(zoneWeedAreaUnlockedSE),
      zoneWeedAreaPosChangeSE(zoneWeedAreaPosChangeSE),
      taskIncrSe(taskIncrSe) {}

void ZoneStoreManagerSo::Unlock(ZONE_WEED_AREA_TYPE area) {
    ZoneWeedAreaStateObject& state = storage.ZoneWeedData->At(area);
    // Tested before the payment, so a repeated call for an open field costs nothing.
    if (!state.IsLocked) return;
    // Tests and pays in one step: if the coins are short, it returns before the lock, the channels
    // or the log are touched.
    if (!storage.CoinBalance->TryDecrAmount(config.GetZoneWeedAreaDataSo().UnlockPrices.at(ToInt(area)))) return;

    state.IsLocked = false;
    balanceUpdatedSE.Raise();
    zoneWeedAreaUnlockedSE.Raise();
    eventLog.EventLog(Format("plantation_{0}_unlock", area));
    // Only these two fields report a task; unlocking another one still raises the channels and
    // logs the event.
    if (area == ZONE_WEED_AREA_TYPE::ZONE_WEED_AREA_2) taskIncrSe.Raise({"unlock_forest2"});
    if (area == ZONE_WEED_AREA_TYPE::ZONE_WEED_AREA_3) taskIncrSe.Raise({"unlock_forest3"});
}

void ZoneStoreManagerSo::CheckUsed() {
    for (const auto& [type, machine] : storage.MachineData->MachineStates) {
        const auto [source, target] = CommonType::ZONE_MACHINE_STORE_MAP(type);
        storage.ZoneStoreData->At(source).SetUsed(machine->IsBuilt);
        storage.ZoneStoreData->At(target).SetUsed(machine->IsBuilt);
    }
}

void ZoneStoreManagerSo::ChangeTargetPos(ZONE_STORE_TYPE type, const CustomTransform& placement) {
    // Stored before the channel is raised, since the channel carries only the type and
    // ZoneStoreManager::ChangeAreaPos reads the placement from here. An index out of range throws,
    // and then nothing is raised.
    InitializedTransforms.at(ToInt(type)) = placement;
    zoneWeedAreaPosChangeSE.Raise(type);
}

}  // namespace merrodale
