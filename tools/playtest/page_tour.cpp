/*
 * Brings up pages directly through the game's own managers instead of through taps. PagesOf says
 * which pages belong to a place, SetOutFor and SetOutHomeFrom start the moves between places, and
 * RequestPage prepares the shared state that a page reads and then asks the shown stack for it.
 * The moves and requests are only started here, so the caller has to let the session run before
 * relying on them. CloseAllPages does its own waiting.
 */
#include "playtest/page_tour.h"

#include <algorithm>
#include <array>

#include "commerce/rewards/box_reward_so.h"
#include "engine/scene/scene_manager.h"
#include "infrastructure/common_type/product_ids.h"
#include "infrastructure/flow/scene_persistence.h"
#include "infrastructure/global_data_manager.h"
#include "infrastructure/save/game_data.h"
#include "infrastructure/scene_state.h"
#include "playtest/session.h"
#include "progression/managers/manager_so.h"
#include "scenes/game.h"
#include "ui/pages/dialog_show.h"
#include "ui/pages/game_ui_manager_so.h"

namespace merrodale::playtest {
namespace {

UI_TYPE PlaceOf(UI_TYPE page) {
    // Goes by the prefix of the enum's name, so a new page has to be named after its place or it
    // counts as the factory's. The menus map to themselves.
    if (EnumName(page).starts_with("SmallTown")) return UI_TYPE::SmallTownMenu;
    if (EnumName(page).starts_with("WestWorld")) return UI_TYPE::WestWorldMenu;
    return UI_TYPE::Menu;
}

// Daru Direv also shows the factory's own pages, in its skin.
bool IsMetIn(UI_TYPE place, UI_TYPE page) {
    using enum UI_TYPE;
    // Shop, for example, is met in the factory by its name and in WestWorldMenu by this list, but
    // not in SmallTownMenu.
    constexpr std::array kShared{Plantation, Machine,     MachineLevelUp, Manager, ManagerLevelUp,
                                 Order,      Shop,        TaskSystem,     MoneyUp, SpeedUp,
                                 NoSleep,    VipInvestor, ShoppingBus,    Offline, GameDoc};
    return PlaceOf(page) == place || (place == WestWorldMenu && std::ranges::count(kShared, page) > 0);
}

}  // namespace

std::vector<UI_TYPE> PagesOf(Game& game, UI_TYPE place) {
    std::vector<UI_TYPE> pages;
    for (const UI_TYPE page : EnumValues<UI_TYPE>()) {
        // An enum value without a registered scene is left out, as there would be nothing to load
        // for it.
        if (IsMetIn(place, page) && game.GetEngine().Scenes().IsRegistered(EnumName(page))) pages.push_back(page);
    }
    return pages;
}

PageStack& ShownStack(Game& game) {
    // Needs a stack on show; during a stretch without one there is nothing to refer to.
    return *game.GetRules().Get<GameUIManagerSo>().Shown();
}

void SetOutFor(Game& game, UI_TYPE place) {
    ScenePersistence& moves = *ScenePersistence::Instance(game.GetEngine());
    if (place == UI_TYPE::SmallTownMenu) moves.LoadToSmallTown();
    if (place == UI_TYPE::WestWorldMenu) moves.LoadToWestWorld();
}

void SetOutHomeFrom(Game& game, UI_TYPE place) {
    ScenePersistence& moves = *ScenePersistence::Instance(game.GetEngine());
    if (place == UI_TYPE::SmallTownMenu) moves.SmallTownBackToWorld();
    if (place == UI_TYPE::WestWorldMenu) moves.WestWorldBackToWorld();
}

void RequestPage(Game& game, UI_TYPE page) {
    Rules& rules = game.GetRules();
    // All of this is set for every page, whichever of it the page reads, and it has to be in place
    // before OnUIShow. It overwrites what the game had there, including the boxes that were
    // waiting.
    rules.Get<ManagerSo>().CurrentActiveManagerType =
        page == UI_TYPE::SuperManagerLevelUp ? MANAGER_TYPE::MANAGER_SUPER_1 : MANAGER_TYPE::MANAGER_CLIP_1;
    rules.Get<GlobalDataManager>().currentWestWorldPackageId = CommonType::WestWorldPackageIDPairs.back();
    rules.Get<BoxRewardSo>().WaitingBoxes() = {
        {.BoxId = CommonType::REWARD_BOX_ID_PREMIUM, .IsWestWorld = rules.Get<SceneState>().isInWestWorld}};
    rules.Get<GlobalDataManager>().PackageBoxIds() = {{CommonType::REWARD_BOX_ID_PREMIUM, 1}};
    ShownStack(game).OnUIShow({page, UI_SHOW_TYPE::HIDE_SHOW, true});
}

void CloseAllPages(Session& session) {
    constexpr int kMostCloses = 10;
    PageStack& stack = ShownStack(session.GetGame());
    // The bottom page is the menu and stays. After ten closes, some 4 s, it gives up without
    // failing, so a caller that needs the bare menu has to check.
    for (int closes = 0; closes < kMostCloses && stack.OpenPages().size() > 1; ++closes) {
        stack.GetUiObjectByType(stack.CurrentShowUIType).Dialog().OnClose();
        session.Wait(0.4);
    }
}

}  // namespace merrodale::playtest
