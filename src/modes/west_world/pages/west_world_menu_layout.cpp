/*
 * Builds the heads-up page of the mode from the shared factory menu, adding a home button, the
 * mode's own mission chips and the milestone board.
 */
#include "modes/west_world/pages/west_world_menu.h"
#include "modes/west_world/pages/west_world_pages.h"
#include "progression/hud/factory_menu_layout.h"
#include "progression/missions/missions_layout.h"
#include "ui/kit/kit.h"
#include "ui/pages/dialog_show.h"

namespace merrodale {

void BuildWestWorldMenu(Node& root, Rules& rules) {
    using namespace kit;
    constexpr float kBoardHeight = 148;
    auto& menu = root.Add<WestWorldMenu>(SharedMenuLinks(rules));
    const Element home =
        MenuButton(kGreen, "home", "west_world_back").Named("BackToWorld").OnTap([&menu] { menu.BackToWorld(); });
    // The board is not part of the shared menu, so room is asked for above the entries: 148 + 14 =
    // 162.
    DialogShow& show = BuildFactoryMenu(menu, rules,
                                        {.entries = home,
                                         .missionChips = WestWorldMissionChips(rules),
                                         .areChipsWide = true,
                                         .topRoom = kBoardHeight + 14});
    // Comes after BuildFactoryMenu because it is stored in the top field of the show which that
    // call returns.
    MilestoneArea(rules)
        .Size(1040, kBoardHeight)
        .Anchored(Align::kCenter, Align::kStart)
        .Margin({0, 178, 0, 0})
        .InSafeArea()
        .Into(show.top)
        .Build(root);
}

}  // namespace merrodale
