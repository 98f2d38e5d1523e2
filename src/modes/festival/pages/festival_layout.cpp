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

Element TabOf(Festival::Tab& tab, const char* name, const char* label) {
    return Tab(label).Named(name).Into(tab.toggle).Holding(RedDot().Into(tab.redPoint));
}

Element ManagersTab(Rules& rules, Festival& page) {
    const auto card = [&rules, &page](int index) {
        const MANAGER_TYPE type = CommonType::MANAGER_FESTIVAL_TYPES.at(index);
        return ManagerCard(rules).Named(EnumName(type)).Into(page.managerCards).With([type](Node& node) {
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
    FullPage(root, Header("festival_page_title").Toned(kPink),
             Tabs(TabOf(page.orders, "OrdersTab", "festival_tab_orders"),
                  TabOf(page.blueprints, "BlueprintsTab", "festival_tab_blueprints"),
                  TabOf(page.managers, "ManagersTab", "festival_tab_managers")),
             FestivalOrdersTab(rules).Into(page.orders.content),
             FestivalBlueprintsTab(rules).Into(page.blueprints.content).Hidden(),
             ManagersTab(rules, page).Into(page.managers.content).Hidden());

    Channels& channels = rules.Get<Channels>();
    Listen(channels.intervalVoidSo, page, &Festival::OnInterval);
    Listen(channels.festivalOrderUpdatedSE, page, &Festival::OnInterval);
    // Every level-up and every compound also announces a balance.
    Listen(channels.balanceUpdatedSE, page, &Festival::OnInterval);
    Listen(channels.balanceUpdatedSE, page, &Festival::RefreshManagerCards);
}

}  // namespace merrodale
