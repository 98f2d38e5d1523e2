/*
 * Shows the price of a seed pack and sells it. OnEnable reads the price from the pass and keeps
 * it; OnCostDiamond charges that kept amount, so it must run after OnEnable, and it adds the seeds
 * only once the diamonds are taken.
 */
#include "progression/pass/diamond_buy_weed_seed.h"

#include "engine/scene/node.h"
#include "engine/widgets/text.h"
#include "infrastructure/common_type/tuning.h"
#include "infrastructure/global_data_manager.h"
#include "progression/pass/pass_system_manager.h"
#include "ui/pages/dialog_show.h"

namespace merrodale {

void DiamondBuyWeedSeed::OnEnable() {
    diamondCount = pass.GetDiamondBuySeedNeed();
    textDesc->SetText(Translate("pass_diamond_buy_desc", Format("{0} <sprite=3>", diamondCount),
                                Format("{0} <sprite=30>", CommonType::PASS_BUY_WEED_SEED_COUNT)));
    textDiamondPrice->SetText(Format("<sprite=3> {0}", diamondCount));
}

void DiamondBuyWeedSeed::OnCostDiamond() {
    // A failed charge returns with no seeds added and without calling OnClose.
    if (!globalData.TryDecrDiamondAmount(diamondCount)) {
        uiShowSE.Raise({UI_TYPE::Shop, UI_SHOW_TYPE::HIDE_SHOW, true, UI_SUB_TYPE::SHOP_DIAMOND});
        return;
    }
    balanceUpdatedSE.Raise();
    pass.AddWeedSeed(CommonType::PASS_BUY_WEED_SEED_COUNT, true);
    // This dialog lies over the pass, so its closing saves nothing.
    globalData.StorageDataSo.SaveByTheFrameEnd();
    GetNode().Get<DialogShow>()->OnClose();
}

}  // namespace merrodale
