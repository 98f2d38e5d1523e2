/*
 * Shows one administrator's level, prices and effect, and levels them up. OnEnable fixes the
 * administrator and writes the parts that stay the same, while OnRefresh rewrites whatever a
 * level-up or a new balance can change.
 */
#include "modes/small_town/pages/small_town_administrator_level_up.h"

#include "engine/core/format.h"
#include "engine/scene/engine.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "infrastructure/helpers/text_icons.h"
#include "infrastructure/save/storage_data_so.h"
#include "modes/small_town/pages/small_town_texts.h"
#include "modes/small_town/small_town_administrator_so.h"
#include "modes/small_town/small_town_data.h"
#include "modes/small_town/small_town_names.h"
#include "progression/tutorial/small_town_guide_so.h"

namespace merrodale {
namespace {

constexpr int kAdministratorCardIcon = 26;

}  // namespace

void SmallTownAdministratorLevelUp::OnEnable() {
    guideSo.CheckSmallTown11();
    // Copied once per opening, so a later change of the current administrator does not alter this
    // page until it is enabled again.
    type = managerSo.currentActiveAdministratorType;
    textName->SetText(Translate(AdministratorNameKey(type)));
    textMachineTip->SetText(Translate(BuildingTitleKey(BuildingOf(type))));
    imageActiveRole->SetSprite("model:" + AdministratorModel(type));
    imageMangerLevelUpIcon->SetSprite(BuildingSprite(*storage.SmallTownData, BuildingOf(type)));
    // Comes last, as it needs the type chosen above.
    OnRefresh();
}

void SmallTownAdministratorLevelUp::OnRefresh() {
    const StaffProgress progress = managerSo.GetProgress(type);
    ShowProgress(progress);
    ShowPrices(progress, kAdministratorCardIcon, kHireCardIcon, storage.HireCardBalance->Amount);

    const TextTable& texts = GetEngine().Texts();
    textAutoCollect->SetText(AutoCollectLine(texts, managerSo.IsAutoCollect(type)));
    textIncome->SetText(AdministratorEffectLine(texts, managerSo, type));
    // At full level the arrow and the gain disappear together, so the text set below is not seen
    // then.
    objNextEffect->SetActive(!progress.isFullLevel);
    textNextEffect->SetText(NumberText(managerSo.GetNextSmallTownAdministratorDataObject(type).Effect));
}

void SmallTownAdministratorLevelUp::OnUnlock() {
    // A refused level-up leads to the exchange. After a successful one nothing is redrawn here,
    // because the layout connects the page to the level-up and balance channels.
    if (!managerSo.LevelUp(type))
        uiShowSe.Raise({UI_TYPE::SmallTownAdministratorLevelUpExchange, UI_SHOW_TYPE::ADD_SHOW, true});
}

}  // namespace merrodale
