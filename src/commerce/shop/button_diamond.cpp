/*
 * Takes the price last set by OnRefresh when tapped, and runs OnClickEvent only if the diamonds
 * were there.
 */
#include "commerce/shop/button_diamond.h"

#include "engine/widgets/text.h"
#include "infrastructure/global_data_manager.h"
#include "infrastructure/helpers/number_text.h"
#include "infrastructure/save/storage_data_so.h"

namespace merrodale {

ButtonDiamond::ButtonDiamond(GlobalDataManager& globalData, UIShowSE& uiShowSE, Channel<>& balanceUpdatedSE)
    : globalData(globalData), uiShowSE(uiShowSE), balanceUpdatedSE(balanceUpdatedSE) {}

void ButtonDiamond::OnRefresh(double newPrice, std::string desc) {
    price = newPrice;
    textDesc->SetText(std::move(desc));
    textPrice->SetText(ToShortString(price));
}

bool ButtonDiamond::CanPay() const {
    return globalData.StorageDataSo.DiamondBalance->CanDecrAmount(price);
}

void ButtonDiamond::OnClick() {
    // Checks and pays in one call; on failure the action does not run.
    if (!globalData.TryDecrDiamondAmount(price)) {
        uiShowSE.Raise({UI_TYPE::Shop, UI_SHOW_TYPE::ADD_SHOW, false, UI_SUB_TYPE::SHOP_DIAMOND});
        return;
    }
    balanceUpdatedSE.Raise();
    // The save comes at the end of the frame, so what the action changes right away is kept
    // together with the payment.
    globalData.StorageDataSo.SaveByTheFrameEnd();
    OnClickEvent();
}

}  // namespace merrodale
