/*
 * Shows a non-member the way in, and a member either the chest button or, once today's box is
 * opened, the obtained mark.
 */
#include "commerce/shop/shop_vip.h"

#include "commerce/shop/shop_so.h"
#include "engine/scene/node.h"
#include "infrastructure/global_data_manager.h"
#include "infrastructure/save/game_data.h"

namespace merrodale {

void ShopVip::OnRefresh() {
    ShopRow::OnRefresh();
    const bool isVip = links.globalData.StorageDataSo.GameData->IsVip;
    const bool hasOpened = links.shopSo.HasOpenedVipChestToday();
    objButton->SetActive(!isVip);
    // In the west world a member with an unopened box sees none of the three.
    objButtonVipChest->SetActive(isVip && !hasOpened && !links.globalData.IsInWestWorld());
    objVipObtained->SetActive(isVip && hasOpened);
}

void ShopVip::OnOpenChest() {
    links.shopSo.OpenVipChest();
    OnRefresh();
}

}  // namespace merrodale
