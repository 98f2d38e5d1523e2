/*
 * Shows one field as waiting, for sale or open, and passes its purchase on to the store manager.
 * The state is worked out afresh from the saved locks on each refresh, so nothing is cached
 * between calls.
 */
#include "progression/upgrades/plantation_content_area_item.h"

#include "commerce/shop/button_coin_purchase.h"
#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "factory/fields/zone_weed_area_data_so.h"
#include "factory/fields/zone_weed_data.h"
#include "factory/stores/zone_store_manager_so.h"
#include "infrastructure/config/global_config_data_manager.h"
#include "infrastructure/global_data_manager.h"
#include "progression/research/strain_art.h"
#include "progression/research/weed_research_data.h"

namespace merrodale {

PlantationContentAreaItem::PlantationContentAreaItem(ZoneStoreManagerSo& zoneStoreManagerSo,
                                                     const GlobalDataManager& globalData,
                                                     const GlobalConfigDataManager& config, ZONE_WEED_AREA_TYPE type)
    : zoneStoreManagerSo(zoneStoreManagerSo), globalData(globalData), config(config), type(type) {}

void PlantationContentAreaItem::OnRefresh() {
    const StorageDataSo& storage = globalData.StorageDataSo;
    const int index = ToInt(type);
    const bool isOpen = !storage.ZoneWeedData->At(type).IsLocked;
    // For example, field 2 waits while field 1 is locked and goes on sale once field 1 is open.
    // Field 0 has no predecessor, and the index test also keeps the lookup from reaching -1.
    const bool mustWait =
        !isOpen && index > 0 && storage.ZoneWeedData->At(static_cast<ZONE_WEED_AREA_TYPE>(index - 1)).IsLocked;

    textUnlockTip->SetActive(mustWait);
    objLocked->SetActive(mustWait);
    objDesc->SetActive(isOpen);
    // An open field keeps its button, which is told through isOpen that the purchase is complete.
    // Only a waiting field loses it.
    buttonCoinPurchase->SetActive(!mustWait);
    // The price is read before the state matters, so the table needs an entry for each field, open
    // ones included.
    buttonCoinPurchase->OnRefresh(config.GetZoneWeedAreaDataSo().UnlockPrices.at(index), isOpen);
    // The sprite follows the research level of the current world, not the field's type, so all
    // rows show the same plant.
    iconActive->SetSprite(FieldSprite(storage.WeedResearchData->GetCurrentLevel(globalData.IsInWestWorld())));
    iconActive->grey = !isOpen;
}

void PlantationContentAreaItem::OnUnLock() {
    zoneStoreManagerSo.Unlock(type);
}

bool PlantationContentAreaItem::CanPurchase() const {
    return buttonCoinPurchase->CanPurchase();
}

}  // namespace merrodale
