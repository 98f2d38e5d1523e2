#include "progression/managers/manager_level_up_exchange.h"

#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "infrastructure/common_type/manager_tables.h"
#include "infrastructure/config/global_config_data_manager.h"
#include "infrastructure/helpers/helper.h"
#include "infrastructure/helpers/number_text.h"
#include "infrastructure/helpers/text_icons.h"
#include "infrastructure/save/storage_data_so.h"
#include "progression/managers/manager_so.h"
#include "ui/pages/dialog_show.h"

namespace merrodale {

void ManagerLevelUpExchange::OnRefresh() {
    const MANAGER_TYPE type = links.managerSo.CurrentActiveManagerType;
    const ManagerShortfall missing = links.managerSo.GetShortfall(type);
    textDiffHireCardCost->SetActive(missing.hireCards > 0);
    textDiffHireCardCost->SetText(
        Format("<sprite={0}> {1}", links.config.GetHireCoinIcon(), ToShortString(missing.hireCards)));
    textDiffSummonCardCost->SetActive(missing.summonCards > 0);
    textDiffSummonCardCost->SetText(
        Format("<sprite={0}> {1}", GetManagerTagIconId(CommonType::MANAGER_TAG_MAP(type), false), missing.summonCards));

    const BaseAmount& diamonds = *links.storage.DiamondBalance;
    textDiamondPrice->SetText(Helper::CreatePriceString(kDiamondIcon, diamonds.Amount, missing.diamonds));
    buttonClickDiamond->SetInteractable(diamonds.CanDecrAmount(missing.diamonds));
    buttonClickOpenShop->SetActive(!buttonClickDiamond->IsInteractable());
}

void ManagerLevelUpExchange::OnCostDiamond() {
    if (links.managerSo.LevelUpWithDiamonds(links.managerSo.CurrentActiveManagerType)) {
        dialogShow->OnClose();
    } else {
        links.toastSE.Raise(Translate("toast_tip_1"));
    }
}

void ManagerLevelUpExchange::OnOpenShop() const {
    links.uiShowSE.Raise({UI_TYPE::Shop, UI_SHOW_TYPE::HIDE_SHOW, false, UI_SUB_TYPE::SHOP_DIAMOND});
}

}  // namespace merrodale
