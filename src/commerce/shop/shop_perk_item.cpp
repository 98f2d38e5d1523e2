/*
 * Shows a lasting purchase as buyable or as owned, according to the save flag chosen at
 * construction.
 */
#include "commerce/shop/shop_perk_item.h"

#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "infrastructure/global_data_manager.h"
#include "infrastructure/save/game_data.h"

namespace merrodale {

void ShopPerkItem::OnRefresh() {
    ShopRow::OnRefresh();
    const bool owned = *links.globalData.StorageDataSo.GameData.*isOwned;
    // The whole tile can be tapped as well, so hiding the button alone would not do.
    buttonClick->SetEnabled(!owned);
    objButton->SetActive(!owned);
    objPurchased->SetActive(owned);
}

}  // namespace merrodale
