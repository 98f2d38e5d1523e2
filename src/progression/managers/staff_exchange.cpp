/*
 * Shows which cards a level-up lacks and their price in diamonds, then carries out the purchase.
 * The derived class supplies the shortfall and the levelling, while this one handles texts,
 * buttons and the outcome.
 */
#include "progression/managers/staff_exchange.h"

#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "infrastructure/config/global_config_data_manager.h"
#include "infrastructure/helpers/helper.h"
#include "infrastructure/helpers/number_text.h"
#include "infrastructure/helpers/text_icons.h"
#include "infrastructure/save/storage_data_so.h"
#include "ui/pages/dialog_show.h"

namespace merrodale {

void StaffExchange::OnRefresh() {
    const StaffShortfall missing = Shortfall();
    // Each kind of card has its own line, hidden when none of that kind is missing.
    textDiffHireCardCost->SetActive(missing.hireCards > 0);
    textDiffHireCardCost->SetText(
        Format("<sprite={0}> {1}", links.config.GetHireCoinIcon(), ToShortString(missing.hireCards)));
    textDiffSummonCardCost->SetActive(missing.summonCards > 0);
    textDiffSummonCardCost->SetText(
        Format("<sprite={0}> {1}", GetManagerTagIconId(missing.tag, false), missing.summonCards));

    const BaseAmount& diamonds = *links.storage.DiamondBalance;
    textDiamondPrice->SetText(Helper::CreatePriceString(kDiamondIcon, diamonds.Amount, missing.diamonds));
    buttonClickDiamond->SetInteractable(diamonds.CanDecrAmount(missing.diamonds));
}

void StaffExchange::OnCostDiamond() {
    // Success closes the dialog without a redraw. Failure leaves it open and shows a toast.
    if (LevelUpWithDiamonds()) {
        dialogShow->OnClose();
    } else {
        links.toastSE.Raise(Translate("toast_tip_1"));
    }
}

}  // namespace merrodale
