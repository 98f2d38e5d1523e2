/*
 * Publishes this stack through the shared GameUIManagerSo and, on Initialize, requests the current
 * map's menu and then either the offline page or the signal that none is due.
 */
#include "ui/pages/game_ui_manager.h"

#include "factory/income/offline_so.h"
#include "infrastructure/scene_state.h"
#include "ui/pages/game_ui_manager_so.h"

namespace merrodale {

GameUIManager::GameUIManager(Wiring wiring, GameUIManagerSo& gameUIManagerSo, const OfflineSo& offlineSo,
                             const SceneState& sceneState)
    : SceneSingleton(std::move(wiring)),
      gameUIManagerSo(gameUIManagerSo),
      offlineSo(offlineSo),
      sceneState(sceneState) {}

void GameUIManager::OnCreate() {
    SceneSingleton::OnCreate();
    gameUIManagerSo.GameUIManager = this;
}

void GameUIManager::Initialize() {
    // Asked for first, because pages open in the order of asking and this one must lie at the
    // bottom.
    OnUIShow({sceneState.isInWestWorld ? UI_TYPE::WestWorldMenu : UI_TYPE::Menu, UI_SHOW_TYPE::HIDE_SHOW, true});
    if (offlineSo.CanShowOffline()) {
        OnUIShow({UI_TYPE::Offline, UI_SHOW_TYPE::ADD_SHOW});
    } else {
        startedWithoutOffline.Raise();
    }
}

}  // namespace merrodale
