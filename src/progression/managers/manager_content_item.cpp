/*
 * Supplies the manager-specific half of a StaffCard: its name, portrait, progress and effect line,
 * and what a tap or the hire button does. Initialize must come first, as the other methods read
 * the type it stores. Levels and cards are kept in ManagerSo, not here.
 */
#include "progression/managers/manager_content_item.h"

#include "engine/scene/engine.h"
#include "infrastructure/config/global_config_data_manager.h"
#include "progression/managers/manager_art.h"
#include "progression/managers/manager_effect_text.h"
#include "progression/managers/manager_so.h"
#include "ui/pages/game_ui_manager_so.h"
#include "ui/pages/page_stack.h"

namespace merrodale {

ManagerContentItem::ManagerContentItem(ManagerSo& managerSo, const GlobalConfigDataManager& config,
                                       const GameUIManagerSo& gameUIManagerSo, UIShowSE& uiShowSe)
    : managerSo(managerSo), config(config), gameUIManagerSo(gameUIManagerSo), uiShowSe(uiShowSe) {}

void ManagerContentItem::Initialize(MANAGER_TYPE managerType, bool showLevelInfo, bool showCondition) {
    // Stored before Introduce, since a description asked for from there would call Type().
    type = managerType;
    Introduce(ManagerPortraitSprite(managerSo, managerType), Translate(Format("manager_name_{0}", managerType)),
              textDuty != nullptr ? Translate(Format("manager_title_{0}", managerType)) : "", showLevelInfo,
              showCondition);
}

StaffCard::Content ManagerContentItem::Describe() const {
    const ManagerUnlock unlock = managerSo.CheckIsUnlock(Type());
    return {managerSo.GetProgress(Type()), unlock.isUnlocked, unlock.reason,
            ManagerEffectLine(GetEngine().Texts(), managerSo, Type(), config.GetCoinIcon())};
}

void ManagerContentItem::OnShowLevelUp() const {
    // Set before the event, so that it is in place when the page opens. This const method may
    // write it because managerSo refers to a non-const object.
    managerSo.CurrentActiveManagerType = Type();
    const UI_TYPE below = gameUIManagerSo.Shown()->CurrentShowUIType;
    const UI_TYPE page =
        GroupOf(Type()) == ManagerGroup::Super ? UI_TYPE::SuperManagerLevelUp : UI_TYPE::ManagerLevelUp;
    // The third value is false when the card is tapped on the Manager or Festival page and true
    // over any other.
    uiShowSe.Raise({page, UI_SHOW_TYPE::ADD_SHOW, below != UI_TYPE::Manager && below != UI_TYPE::Festival});
}

void ManagerContentItem::Hire() {
    managerSo.LevelUp(Type());
}

}  // namespace merrodale
