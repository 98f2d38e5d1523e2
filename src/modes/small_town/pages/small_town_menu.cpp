/*
 * Lights each red dot when its rules object reports a possible level-up, and puts it out
 * otherwise.
 */
#include "modes/small_town/pages/small_town_menu.h"

#include "engine/scene/node.h"
#include "modes/small_town/small_town_administrator_so.h"
#include "modes/small_town/small_town_so.h"

namespace merrodale {

void SmallTownMenu::CheckRedPoints() const {
    objManagerRedPoint->SetActive(managerSo.CheckCouldLevelUp());
    objArchitectureRedPoint->SetActive(smallTownSo.CheckCouldLevelUp());
}

}  // namespace merrodale
