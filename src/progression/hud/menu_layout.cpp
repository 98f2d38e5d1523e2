/*
 * Puts the main map's menu together from the shared layout and the entries that only this map has.
 * BuildMenu adds the Menu component first, because the entries are written into its fields, then
 * describes the extras and passes them to BuildFactoryMenu, which creates the nodes. Anything that
 * needs a finished node has to come after that call.
 */
#include "infrastructure/channels/channels.h"
#include "infrastructure/rules.h"
#include "modes/festival/festival_invoker.h"
#include "modes/west_world/pages/west_world_pages.h"
#include "progression/hud/factory_menu_layout.h"
#include "progression/hud/menu.h"
#include "progression/hud/menu_elements.h"
#include "progression/missions/missions_layout.h"
#include "progression/progression_pages.h"
#include "ui/kit/kit.h"

namespace merrodale {

using namespace kit;

namespace {

// A bare group without a look of its own. The entries appear in the order given here, below the
// missions, and BuildMenu adds the west world's entry at the end.
Element Goals(Menu& menu, Channels& channels) {
    return Element().Holding(
        MenuButton(kPurple, "gift", "menu_pass").Named("Pass").Into(menu.objPassSystem).OnTap([&menu] {
            // Goes through the menu instead of using Opens, so that the tap is logged too.
            menu.ClickPassSystem();
        }),
        MenuButton(kTeal, "flask", "menu_research")
            .Named("Research")
            .Into(menu.objWeedResearch)
            .With(Opens(channels, UI_TYPE::WeedResearch))
            .Holding(Dot(menu.objWeedResearchRedPoint)),
        MenuButton(kGreen, "factory", "menu_rebuild")
            .Named("Rebuild")
            .Into(menu.objRebuildFactory)
            .With(Opens(channels, UI_TYPE::RebuildFactory))
            .Holding(Dot(menu.objRebuildFactoryRedPoint)),
        MenuButton(kPink, "festival", "menu_festival")
            .Named("FestivalEntry")
            .Into(menu.objFestival)
            .Holding(Dot(menu.objFestivalRedPoint)),
        MenuButton(kOrange, "town", "menu_town")
            .Named("Town")
            .Into(menu.objSmallTown)
            .OnTap([&menu] { menu.OpenSmallTown(); })
            .Holding(Dot(menu.smallTownRedPoint)));
}

}  // namespace

void BuildMenu(Node& root, Rules& rules) {
    Channels& channels = rules.Get<Channels>();
    // Menu::Links is filled by position, so this list must keep the order in which the struct
    // declares its fields.
    auto& menu =
        root.Add<Menu>(SharedMenuLinks(rules),
                       Menu::Links{rules.Get<RebuildFactorySo>(), rules.Get<FestivalSo>(), rules.Get<SmallTownSo>(),
                                   rules.Get<SmallTownAdministratorSo>(), rules.Get<WeedResearchSo>(),
                                   rules.Get<GuideChainSo>(), rules.Get<EventLogManager>(), channels.openSmallTownSE});
    // Handed over as the map's tool, so it ends up between the camera and the settings. Its node
    // is kept because CheckEntryActive hides it early in the game.
    const Element statistics = IconButton(kIndigo, "chart")
                                   .Named("Statistics")
                                   .Into(menu.objDataCenter)
                                   .With(Opens(channels, UI_TYPE::DataCenter));
    // The chips' width and the top room keep their defaults of false and 0: the chips share a row
    // with the tools, and the side columns start at 196.
    BuildFactoryMenu(menu, rules,
                     {.entries = Goals(menu, channels).Holding(WestWorldEntry(rules)),
                      .tools = statistics,
                      .missionChips = MissionChip(rules)});
    // Possible only now, as objFestival is null until the build has filled it. Goals gives this
    // entry no tap of its own; the invoker gets the festival's stage and the page channel instead.
    menu.objFestival->Add<FestivalInvoker>(rules.Get<FestivalStageSo>(), channels.uiShowSE);
}

}  // namespace merrodale
