/*
 * Shows the diamond price of an early roll of the manager cards and, once it is paid, raises the
 * event that has the roll made by its listener.
 */
#include "commerce/shop/shop_manager_card_refresh.h"

#include "engine/scene/node.h"
#include "engine/widgets/text.h"
#include "infrastructure/common_type/tuning.h"
#include "infrastructure/global_data_manager.h"
#include "infrastructure/helpers/text_icons.h"
#include "ui/pages/dialog_show.h"

namespace merrodale {

void ShopManagerCardRefresh::OnCreate() {
    const std::string price = Format("{0} {1}", SpriteTag(kDiamondIcon), CommonType::REFRESH_MANAGER_NEED_Diamond);
    textDesc->SetText(Translate("shop_manager_card_refresh_tip", price));
    textDiamondPrice->SetText(price);
}

void ShopManagerCardRefresh::OnCostDiamond() const {
    // Testing and charging are one call, so a player who is short gets a toast, no event goes out
    // and the dialog stays open.
    if (!globalData.TryDecrDiamondAmount(CommonType::REFRESH_MANAGER_NEED_Diamond)) {
        toastSE.Raise(Translate("toast_tip_1"));
        return;
    }
    balanceUpdatedSE.Raise();
    shopManagerCardRefreshSE.Raise();
    // With the offers drawn afresh; this dialog lies over the shop, so its closing saves nothing.
    globalData.StorageDataSo.SaveByTheFrameEnd();
    GetNode().Get<DialogShow>()->OnClose();
}

}  // namespace merrodale
