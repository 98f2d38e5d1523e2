#pragma once

// Getting to every page without playing there: for checks and measurements that need them all.

#include <vector>

#include "infrastructure/enums/ui_types.h"

namespace merrodale {
class Game;
class PageStack;
}  // namespace merrodale

namespace merrodale::playtest {

class Session;

/// A place goes by the name of its menu.
inline constexpr UI_TYPE kPlaces[] = {UI_TYPE::Menu, UI_TYPE::SmallTownMenu, UI_TYPE::WestWorldMenu};

/// The pages that are met in a place, its menu among them.
std::vector<UI_TYPE> PagesOf(Game& game, UI_TYPE place);
PageStack& ShownStack(Game& game);

/// Begins the move from the factory to a place, and the one back. Neither does anything for the factory itself.
void SetOutFor(Game& game, UI_TYPE place);
void SetOutHomeFrom(Game& game, UI_TYPE place);

/// Chooses whatever the page expects its opener to have chosen, and asks for it.
void RequestPage(Game& game, UI_TYPE page);
/// Steps until only the menu is left.
void CloseAllPages(Session& session);

}  // namespace merrodale::playtest
