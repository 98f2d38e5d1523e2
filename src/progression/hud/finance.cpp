/*
 * Keeps the texts and shortcuts of the currency bar in step with the saved balances and the
 * current income. OnEnable writes everything once; after that OnRefresh and RefreshIncome are
 * driven by separate channels, so a balance change does not recompute the income. The layout fills
 * the pointers and lists, and a tap leaves the class as a message on a channel, either a request
 * for a shop section or a notice.
 */
#include "progression/hud/finance.h"

#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "factory/income/income_so.h"
#include "infrastructure/helpers/number_text.h"
#include "infrastructure/save/storage_data_so.h"

namespace merrodale {

namespace {

/// This runs for every coin earned. A short number fits inside a std::string, so nothing is allocated.
void Show(Text* text, const BaseAmount& balance) {
    // Null is a normal case: OnRefresh tries every counter, and a bar is built with either the
    // coin or the town counter.
    if (text == nullptr) return;
    const ShortNumber number = ToShort(balance.Amount, 1);
    text->SetText(NumberText(number.value) + number.unit);
}

}  // namespace

Finance::Finance(const StorageDataSo& storage, const IncomeSo& incomeSo, UIShowSE& uiShowSE,
                 Channel<std::string>& noticeSE)
    : storage(storage), incomeSo(incomeSo), uiShowSE(uiShowSE), noticeSE(noticeSE) {}

void Finance::OnEnable() {
    OnRefresh();
    RefreshIncome();
}

void Finance::OnRefresh() {
    // Each balance is dereferenced before Show looks at the text, so all five must exist in the
    // storage, even for a counter that this bar lacks.
    Show(textCoinAmount, *storage.CoinBalance);
    Show(textSmallTownAmount, *storage.SmallTownBalance);
    Show(textDiamondAmount, *storage.DiamondBalance);
    Show(textBuildingCardAmount, *storage.BuildingCardBalance);
    Show(textHireCardAmount, *storage.HireCardBalance);
}

void Finance::RefreshIncome() {
    if (textIncome == nullptr) return;
    textIncome->SetText(Translate("finance_income", ToShortString(incomeSo.GetCurrentTotalIncomePerSecond())));
}

void Finance::ResetAddOn(UI_TYPE uiType) {
    // Both maps' menus count. The lists hold only what the layout's Shortcut put there, so the
    // build card's tip is not affected.
    const bool isOnMenu = uiType == UI_TYPE::Menu || uiType == UI_TYPE::WestWorldMenu;
    for (Node* addon : objAddons)
        addon->SetActive(isOnMenu);
    // Disabled rather than not interactable, which would grey the whole counter.
    for (Button* button : objButtons)
        button->SetEnabled(isOnMenu);
}

void Finance::OpenBuildCardTips() const {
    noticeSE.Raise(Translate("notice_tip_8"));
}

void Finance::OpenShop(UI_SUB_TYPE section) const {
    uiShowSE.Raise({UI_TYPE::Shop, UI_SHOW_TYPE::HIDE_SHOW, false, section});
}

}  // namespace merrodale
