#pragma once

#include "progression/hud/factory_menu.h"

namespace merrodale {

/// Daru Direv's heads-up page: the entries that both maps have, and the way home.
class WestWorldMenu : public FactoryMenu {
public:
    using FactoryMenu::FactoryMenu;

    void BackToWorld() const;
};

}  // namespace merrodale
