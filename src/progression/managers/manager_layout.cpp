/*
 * Builds the managers' page: three tabs, each over a scrolling grid of cards. BuildManager adds
 * the Manager component first, then lets TabOf and Cards store the toggles, red dots, scroll views
 * and cards in its three ManagerContent fields, which Manager's refresh walks through. After the
 * page is built it hides the third tab where that has no use and has balance changes refresh the
 * page.
 */
#include "engine/scene/listener.h"
#include "infrastructure/channels/channels.h"
#include "infrastructure/rules.h"
#include "infrastructure/scene_state.h"
#include "progression/managers/manager.h"
#include "progression/managers/manager_card_layout.h"
#include "progression/managers/manager_content_item.h"
#include "progression/progression_pages.h"
#include "ui/kit/kit.h"

namespace merrodale {

using namespace kit;

namespace {

Element TabOf(ManagerContent& content, const char* name, const char* label) {
    return Tab(label).Named(name).Into(content.toggle).Holding(RedDot().Into(content.redPoint));
}

// Both ends are included, so MANAGER_SALE_1 to MANAGER_SALE_5 makes 4 + 1 = 5 cards. The
// enumerators between them must be consecutive, since the index is added to the first.
Element Cards(Rules& rules, ManagerContent& content, MANAGER_TYPE first, MANAGER_TYPE last, int columns = 3) {
    const auto card = [&rules, &content, first](int index) {
        const auto type = static_cast<MANAGER_TYPE>(ToInt(first) + index);
        // The card needs its type before the page's first refresh, which calls Type(). With can
        // find the component because ManagerCard adds it when the node is prepared.
        return ManagerCard(rules).Named(EnumName(type)).Into(content.ManagerContentItems).With([type](Node& node) {
            node.Get<ManagerContentItem>()->Initialize(type, true, true);
        });
    };
    return Scroll(Grid(columns, Each(ToInt(last) - ToInt(first) + 1, card))).Into(content.scroll);
}

}  // namespace

void BuildManager(Node& root, Rules& rules) {
    using enum MANAGER_TYPE;
    auto& page = root.Add<Manager>(rules.Get<ManagerSo>(), rules.Get<EventLogManager>());
    // Must precede the use of super.toggle below, which is null until TabOf has stored it.
    page.dialogShow = &FullPage(root, "manager_page_title",
                                Tabs(TabOf(page.production, "ProductionTab", "manager_tab_production"),
                                     TabOf(page.sales, "SalesTab", "manager_tab_sale"),
                                     TabOf(page.super, "LegendsTab", "manager_tab_super")),
                                Cards(rules, page.production, MANAGER_CLIP_1, MANAGER_DIVER_2),
                                Cards(rules, page.sales, MANAGER_SALE_1, MANAGER_SALE_5, 2),
                                Cards(rules, page.super, MANAGER_SUPER_1, MANAGER_SUPER_8))
                           .show;

    // The legends have no effect in Daru Direv.
    page.super.toggle->SetActive(!rules.Get<SceneState>().isInWestWorld);

    // Every level-up, and every card won, also changes or announces a balance.
    Listen(root, rules.Get<Channels>().balanceUpdatedSE, [&page] { page.OnRefresh(false); });
}

}  // namespace merrodale
