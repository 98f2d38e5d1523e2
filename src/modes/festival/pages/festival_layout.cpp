/*
 * Builds the festival page with its header, three tabs and the contents behind them. The Festival
 * component is added first because the layout writes the built toggles, red dots, contents and
 * manager cards into its fields. After that the page is driven by channels: the interval, order
 * updates and balance changes lead to OnInterval, and a balance change also to
 * RefreshManagerCards.
 */
#include "engine/scene/listener.h"
#include "infrastructure/channels/channels.h"
#include "infrastructure/common_type/manager_tables.h"
#include "infrastructure/rules.h"
#include "modes/festival/pages/festival.h"
#include "modes/festival/pages/festival_pages.h"
#include "modes/festival/pages/festival_tabs_layout.h"
#include "progression/managers/manager_card_layout.h"
#include "progression/managers/manager_content_item.h"
#include "ui/kit/kit.h"

namespace merrodale {

using namespace kit;

namespace {

// Both pointers come in by reference, so that Into can set the page's own fields and not copies.
Element TabOf(Toggle*& toggle, Node*& redPoint, const char* name, const char* label) {
    return Tab(label).Named(name).Into(toggle).Holding(RedDot().Into(redPoint));
}

Element ManagersTab(Rules& rules, Festival& page) {
    const auto card = [&rules, &page](int index) {
        const MANAGER_TYPE type = CommonType::MANAGER_FESTIVAL_TYPES.at(index);
        // The type is captured by value because it is a local of this lambda, and the With
        // callback may run after it returns.
        return ManagerCard(rules).Named(EnumName(type)).Into(page.managerContents).With([type](Node& node) {
            node.Get<ManagerContentItem>()->Initialize(type, true, true);
        });
    };
    return Scroll(Column(
        Card(kPurple, Row(Icon("model:festival/workshop", 220), Body("festival_managers_purpose").Left().Grow())),
        Grid(3, Each(std::ssize(CommonType::MANAGER_FESTIVAL_TYPES), card))));
}

}  // namespace

void BuildFestival(Node& root, Rules& rules) {
    auto& page = root.Add<Festival>(rules.Get<FestivalSo>(), rules.Get<FestivalOrderSo>(), rules.Get<ManagerSo>());
    // The orders content is the one left visible, matching the first tab; the other two start
    // hidden.
    FullPage(root, Header("festival_page_title").Toned(kPink),
             Tabs(TabOf(page.toggleTabFestivalOrder, page.redPointOrder, "OrdersTab", "festival_tab_orders"),
                  TabOf(page.toggleTabFestivalPuzzle, page.redPointClip, "BlueprintsTab", "festival_tab_blueprints"),
                  TabOf(page.toggleTabFestivalManager, page.redPointManager, "ManagersTab", "festival_tab_managers")),
             FestivalOrdersTab(rules).Into(page.contentFestivalOrder),
             FestivalBlueprintsTab(rules).Into(page.contentFestivalPuzzle).Hidden(),
             ManagersTab(rules, page).Into(page.contentFestivalManager).Hidden());

    Channels& channels = rules.Get<Channels>();
    Listen(channels.intervalVoidSo, page, &Festival::OnInterval);
    Listen(channels.festivalOrderUpdatedSE, page, &Festival::OnInterval);
    // Every level-up and every compound also announces a balance.
    Listen(channels.balanceUpdatedSE, page, &Festival::OnInterval);
    Listen(channels.balanceUpdatedSE, page, &Festival::RefreshManagerCards);
}

}  // namespace merrodale
