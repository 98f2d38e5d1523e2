/*
 * Builds the three administrator pages and the two forms of the administrator's card. Each builder
 * adds its page component to the root first, because the elements then store pointers to their
 * widgets in the page's fields. After that, channels drive the pages: level-ups and balance
 * changes call their refresh methods. Cards share one factory, so the list and the building's page
 * use the same component.
 */
#include "modes/small_town/pages/administrators_layout.h"

#include "engine/scene/listener.h"
#include "infrastructure/channels/channels.h"
#include "infrastructure/common_type/tuning.h"
#include "infrastructure/rules.h"
#include "modes/small_town/pages/small_town_administrator.h"
#include "modes/small_town/pages/small_town_administrator_content_item.h"
#include "modes/small_town/pages/small_town_administrator_level_up.h"
#include "modes/small_town/pages/small_town_administrator_level_up_exchange.h"
#include "modes/small_town/pages/small_town_pages.h"
#include "progression/managers/manager_card_layout.h"
#include "progression/managers/staff_pages_layout.h"
#include "ui/kit/kit.h"

namespace merrodale {

using namespace kit;

namespace {

// Gives the shared card layouts a way to add this mode's own component to a node. The rules are
// held by reference, so they must still exist when the element is built.
AddStaffCard OfAdministrator(Rules& rules) {
    return [&rules](Node& node) -> StaffCard& {
        return node.Add<SmallTownAdministratorContentItem>(rules.Get<SmallTownAdministratorSo>(),
                                                           rules.Get<Channels>().uiShowSE);
    };
}

Element Effect(SmallTownAdministratorLevelUp& page) {
    // Arrow and gain sit in one row, so the page can hide both through objNextEffect at full
    // level.
    const Element next =
        Row(Icon("arrow_right", 44), Gain().FontSize(44).Into(page.textNextEffect)).Gap(12).Into(page.objNextEffect);
    return Card(kNavy, Row(Icon({}, 150).Into(page.imageMangerLevelUpIcon),
                           Column(Row(Label().FontSize(44).Into(page.textIncome), next).Gap(12),
                                  Label().Into(page.textAutoCollect))
                               .Gap(4)
                               .Content(Align::kAuto, Align::kCenter)));
}

}  // namespace

Element AdministratorCard(Rules& rules) {
    return UprightStaffCard(OfAdministrator(rules));
}

Element AdministratorStrip(Rules& rules) {
    return StaffStrip(OfAdministrator(rules));
}

// The cards are collected in page.list, which the page's OnRefresh walks. A card left out of that
// list would not follow balance changes.
void BuildSmallTownAdministrator(Node& root, Rules& rules) {
    auto& page = root.Add<SmallTownAdministrator>(rules.Get<SmallTownGuideSo>());
    const auto card = [&rules, &page](int index) {
        const auto type = static_cast<SMALL_TOWN_ADMINISTRATOR_TYPE>(index);
        // Each card learns its administrator here, because AdministratorCard leaves it
        // uninitialised. The type is captured by value, as this lambda outlives the call that made
        // it.
        return AdministratorCard(rules).Named(EnumName(type)).Into(page.list).With([type](Node& node) {
            node.Get<SmallTownAdministratorContentItem>()->Initialize(type, true, true);
        });
    };
    FullPage(root, Header("small_town_administrators").Toned(kPurple), Body("small_town_administrators_body"),
             Scroll(Grid(3, Each(CommonType::MAX_FESTIVAL, card))).Into(page.content));
    // Every level-up, and every card won, also announces a balance.
    Listen(rules.Get<Channels>().balanceUpdatedSE, page, &SmallTownAdministrator::OnRefresh);
}

void BuildSmallTownAdministratorLevelUp(Node& root, Rules& rules) {
    Channels& channels = rules.Get<Channels>();
    auto& page =
        root.Add<SmallTownAdministratorLevelUp>(rules.Get<SmallTownAdministratorSo>(), rules.Get<SmallTownGuideSo>(),
                                                rules.Get<StorageDataSo>(), channels.uiShowSE);
    // StaffStage and Effect fill in the fields that the page writes to in OnEnable and OnRefresh,
    // so they have to be part of the page before it is first enabled.
    BuildStaffLevelUp(page, kPurple, StaffStage(page), Effect(page));
    Listen(channels.administratorLevelUpSE, page, &SmallTownAdministratorLevelUp::OnLevelUp);
    // It stays open beneath the exchange and the shop, where cards may be won.
    Listen(channels.balanceUpdatedSE, page, &SmallTownAdministratorLevelUp::OnRefresh);
}

// The exchange takes the administrator from SmallTownAdministratorSo whenever it needs one, so
// nothing about the choice is passed here.
void BuildSmallTownAdministratorLevelUpExchange(Node& root, Rules& rules) {
    BuildStaffExchange(root.Add<SmallTownAdministratorLevelUpExchange>(StaffExchangeLinks(rules),
                                                                       rules.Get<SmallTownAdministratorSo>()),
                       rules, "small_town_exchange_shop");
}

}  // namespace merrodale
