/*
 * Shows the next move's price against the player's balances and starts the rebuild on a tap. The
 * check, the payment and the level change are left to RebuildFactorySo.
 */
#include "progression/rebuild/rebuild_factory_item.h"

#include "engine/widgets/button.h"
#include "infrastructure/config/global_config_data_manager.h"
#include "infrastructure/helpers/text_icons.h"
#include "infrastructure/save/storage_data_so.h"
#include "progression/rebuild/rebuild_factory_data_so.h"
#include "progression/rebuild/rebuild_factory_so.h"
#include "progression/upgrades/price_text.h"

namespace merrodale {

RebuildFactoryItem::RebuildFactoryItem(RebuildFactorySo& rebuildFactorySo, const StorageDataSo& storage,
                                       const GlobalConfigDataManager& config)
    : rebuildFactorySo(rebuildFactorySo), storage(storage), config(config) {}

void RebuildFactoryItem::OnRefresh() {
    const RebuildFactoryDataObject* price = rebuildFactorySo.NextRebuild();
    // Without a next level there is no price, so the texts and the button stay as they were.
    if (hasRebuilt || price == nullptr) return;
    ShowPrice(*textRebuildCoins, config.GetCoinIcon(), price->RebuildCoins, *storage.CoinBalance);
    ShowPrice(*textRebuildBuilds, kBuildCardIcon, price->RebuildBuilds, *storage.BuildingCardBalance);
    btnRebuildReward->SetInteractable(rebuildFactorySo.CanRebuild());
}

void RebuildFactoryItem::OnClickRebuild() {
    if (!rebuildFactorySo.CanRebuild()) return;
    // Set before the rebuild starts: that raises the level, and a later OnRefresh would otherwise
    // show the following level's price and might enable the button again.
    hasRebuilt = true;
    btnRebuildReward->SetInteractable(false);
    rebuildFactorySo.OnStartRebuild();
}

}  // namespace merrodale
