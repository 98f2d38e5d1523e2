/*
 * Fills the shared staff card with one administrator's portrait, name, progress and effect.
 * Everything it shows or changes goes through SmallTownAdministratorSo, with the card holding only
 * the type.
 */
#include "modes/small_town/pages/small_town_administrator_content_item.h"

#include "engine/scene/engine.h"
#include "modes/small_town/pages/small_town_texts.h"
#include "modes/small_town/small_town_administrator_so.h"
#include "modes/small_town/small_town_names.h"

namespace merrodale {

void SmallTownAdministratorContentItem::Initialize(SMALL_TOWN_ADMINISTRATOR_TYPE administrator, bool showLevelInfo,
                                                   bool showCondition) {
    // Stored first, because the lines below and Describe read the type from the member.
    type = administrator;
    HideLockedDesc = true;
    Introduce("model:" + AdministratorModel(type) + "?view=portrait", Translate(AdministratorNameKey(type)),
              Translate("small_town_administrator"), showLevelInfo, showCondition);
}

StaffCard::Content SmallTownAdministratorContentItem::Describe() const {
    return {managerSo.GetProgress(type),
            managerSo.CheckIsUnlock(type),
            {},
            AdministratorEffectLine(GetEngine().Texts(), managerSo, type)};
}

void SmallTownAdministratorContentItem::OnShowLevelUp() const {
    // Must be set before the page is asked for, since the level-up page reads it in OnEnable to
    // learn whom to show.
    managerSo.currentActiveAdministratorType = type;
    uiShowSe.Raise({UI_TYPE::SmallTownAdministratorLevelUp, UI_SHOW_TYPE::ADD_SHOW, true});
}

void SmallTownAdministratorContentItem::Hire() {
    managerSo.LevelUp(type);
}

}  // namespace merrodale
