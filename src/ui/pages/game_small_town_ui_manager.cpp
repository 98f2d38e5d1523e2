/*
 * Registers this stack in the shared GameUIManagerSo, then asks for the menu first, so that it
 * becomes the bottom page, which cannot be closed.
 */
#include "ui/pages/game_small_town_ui_manager.h"

#include "factory/income/offline_so.h"
#include "ui/pages/game_ui_manager_so.h"

namespace merrodale {

void GameSmallTownUIManager::OnCreate() {
    gameUIManagerSo.GameSmallTownUIManager = this;
}

void GameSmallTownUIManager::OnStart() {
    OnUIShow({UI_TYPE::SmallTownMenu, UI_SHOW_TYPE::HIDE_SHOW, true});
    if (offlineSo.CanShowSmallTownOffline()) OnUIShow({UI_TYPE::SmallTownOffline, UI_SHOW_TYPE::ADD_SHOW});
}

}  // namespace merrodale
