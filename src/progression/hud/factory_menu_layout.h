#pragma once

#include "progression/hud/factory_menu.h"
#include "ui/kit/element.h"

namespace merrodale {

class DialogShow;
class Rules;

/// What one map's menu adds to the layout that both have.
struct MenuParts {
    kit::Element entries = {};  // down the left edge, under the missions
    kit::Element tools = {};    // beside the settings
    kit::Element missionChips = {};
    bool areChipsWide = false;  // they take the whole width, so the tools go above them
    float topRoom = 0;          // kept free under the currency bar
};

FactoryMenu::Shared SharedMenuLinks(Rules& rules);
DialogShow& BuildFactoryMenu(FactoryMenu& menu, Rules& rules, const MenuParts& parts);

}  // namespace merrodale
