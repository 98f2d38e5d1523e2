/*
 * Binds the diamond exchange to ManagerSo, for whichever manager CurrentActiveManagerType names at
 * the moment of each call.
 */
#include "progression/managers/manager_level_up_exchange.h"

#include "engine/widgets/button.h"
#include "progression/managers/manager_so.h"

namespace merrodale {

void ManagerLevelUpExchange::OnRefresh() {
    StaffExchange::OnRefresh();
    // The base refresh has to run first, because it decides whether the diamond button is
    // interactable.
    buttonClickOpenShop->SetActive(!buttonClickDiamond->IsInteractable());
}

StaffShortfall ManagerLevelUpExchange::Shortfall() const {
    return managerSo.GetShortfall(managerSo.CurrentActiveManagerType);
}

bool ManagerLevelUpExchange::LevelUpWithDiamonds() {
    return managerSo.LevelUpWithDiamonds(managerSo.CurrentActiveManagerType);
}

UIShowSEArg ManagerLevelUpExchange::ShopPage() const {
    return {UI_TYPE::Shop, UI_SHOW_TYPE::HIDE_SHOW, false, UI_SUB_TYPE::SHOP_DIAMOND};
}

}  // namespace merrodale
