/*
 * Keeps as many pickers in the scene as are hired, and on each due pass gives them work or lets
 * them deliver.
 */
#include "factory/fields/zone_weed_picker_manager.h"

#include "factory/zone_creater.h"
#include "infrastructure/global_data_manager.h"
#include "infrastructure/save/training.h"

namespace merrodale {

void ZoneWeedPickerManager::ReplenishPickers() {
    const StorageDataSo& storage = needs.globalData.StorageDataSo;
    // With five hired and three present, this adds numbers 3 and 4; with none missing it does
    // nothing.
    while (std::ssize(zoneWeedPickers) < storage.Training->CollectionHireCount) {
        // The key also finds the picker's saved entries, so the numbering must stay the same
        // between sessions.
        const std::string key = Format("ZoneWeedPicker_{0}", zoneWeedPickers.size());
        auto& picker = start.AddTo(GetNode(), key).Add<ZoneWeedPicker>(needs);
        picker.Initialize(*storage.ZoneWeedData, key, models.Figure(Format("picker?look={0}", zoneWeedPickers.size())));
        zoneWeedPickers.push_back(&picker);
    }
}

void ZoneWeedPickerManager::OnUpdate(float deltaTime) {
    if (!ZoneCreater::IsInit(GetEngine()) || !pass.IsDue(deltaTime)) return;
    for (ZoneWeedPicker* picker : zoneWeedPickers) {
        picker->SyncTransform();
        if (picker->IsIdle()) {
            ZoneWeed* plot =
                zoneWeedHandlerSo.FindNearZoneWeedAreaItem(picker->GetNode().Position(), ZONE_WEED_STATE::RIPE);
            if (plot != nullptr) picker->StartWork(*plot);
        }
        // A picker that delivers here turns idle after the search above, so it looks for its next
        // plot on the following pass.
        if (picker->IsWorkOver() || picker->IsWaitingFinishWork()) picker->TryFinishWork();
    }
}

}  // namespace merrodale
