/*
 * Reads the VIP flag from the save and sets which nodes show, at each enable and, for JoinVip,
 * also after a purchase.
 */
#include "ui/widgets/vip_views.h"

#include "engine/scene/node.h"
#include "infrastructure/save/game_data.h"
#include "infrastructure/save/storage_data_so.h"

namespace merrodale {

void IsVipButton::OnEnable() {
    objVip.SetActive(storage.GameData->IsVip);
    objWatchAd.SetActive(!storage.GameData->IsVip);
}

void JoinVip::OnShopBuySuccess() const {
    objContent.SetActive(!storage.GameData->IsVip);
}

}  // namespace merrodale
