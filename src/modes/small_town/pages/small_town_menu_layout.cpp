/*
 * Builds the node trees of the town's menu, offline and income boost pages and wires them to the
 * rules and channels. Each builder adds its page component to the root before the layout, because
 * the layout binds to that component. Listeners are attached last, when the widgets they call
 * exist.
 */
#include "engine/scene/listener.h"
#include "infrastructure/channels/channels.h"
#include "infrastructure/common_type/product_ids.h"
#include "infrastructure/rules.h"
#include "modes/small_town/pages/small_town_menu.h"
#include "modes/small_town/pages/small_town_offline.h"
#include "modes/small_town/pages/small_town_pages.h"
#include "modes/small_town/small_town_experience_up_so.h"
#include "progression/boosts/boosts_layout.h"
#include "progression/boosts/money_up.h"
#include "progression/hud/menu_elements.h"
#include "progression/hud/offline_layout.h"
#include "ui/kit/kit.h"
#include "ui/pages/dialog_show.h"
#include "ui/widgets/icon_shake.h"

namespace merrodale {

using namespace kit;

namespace {

constexpr char kTownCoinHeap[] = "model:treasure/coin_heap?hue=teal";

// The two dots are tied to the menu's own node pointers, the ones that CheckRedPoints switches, so
// the menu has to be on the root before the entries are made.
Element Entries(SmallTownMenu& menu, Channels& channels) {
    // Gives the entries one look and a fixed width: four of 248 take 992 before any spacing of the
    // row.
    const auto entry = [](const char* name, Tone tone, const char* icon, const char* label) {
        return BarButton(tone, icon, label).Named(name).FontSize(34).Width(248).Grow(0);
    };
    return Row(entry("BackToFactory", kGreen, "factory", "small_town_back").OnTap([&menu] { menu.BackToWorld(); }),
               entry("Buildings", kBlue, "town", "small_town_buildings")
                   .With(Opens(channels, UI_TYPE::SmallTownArchitecture))
                   .Holding(Dot(menu.objArchitectureRedPoint)),
               entry("Administrators", kPurple, "manager", "small_town_staff")
                   .With(Opens(channels, UI_TYPE::SmallTownAdministrator))
                   .Holding(Dot(menu.objManagerRedPoint)),
               entry("ShopEntry", kGold, "shop", "menu_shop").With(Opens(channels, UI_TYPE::SmallTownShop)));
}

}  // namespace

void BuildSmallTownMenu(Node& root, Rules& rules) {
    Channels& channels = rules.Get<Channels>();
    auto& show = root.Add<DialogShow>();
    auto& menu = root.Add<SmallTownMenu>(rules.Get<SmallTownSo>(), rules.Get<SmallTownAdministratorSo>(),
                                         channels.backToWorldSE);
    // Binds the rules object by its address, so each call of boost asks the live object and not a
    // copy taken while the page was built.
    const auto boost = std::bind_front(&SmallTownExperienceUpSo::Data, &rules.Get<SmallTownExperienceUpSo>());
    Build(root,
          EntryColumn("Offers")
              .Holding(BoostButton(rules, UI_TYPE::SmallTownMoneyUp, boost))
              .Anchored(Align::kEnd, Align::kStart)
              .Margin({0, 196, 12, 0})
              .InSafeArea()
              .Into(show.right),
          EntryBar(Entries(menu, channels)).Anchored(Align::kStretch, Align::kEnd).InSafeArea().Into(show.bottom));

    // Has to follow Build: the IconShake it looks up is among the nodes made there, and the result
    // is dereferenced at once.
    Listen(channels.intervalVoidSo, *root.GetInChildren<IconShake>(), &IconShake::OnInterval);
    // Card balances can change while the menu stays open, when OnEnable does not run again;
    // without this the dots would go stale.
    Listen(channels.balanceUpdatedSE, menu, &SmallTownMenu::CheckRedPoints);
}

void BuildSmallTownOffline(Node& root, Rules& rules) {
    auto& page =
        root.Add<SmallTownOffline>(rules.Get<OfflineSo>(), rules.Get<RewardSendSo>(), rules.Get<EventLogManager>());
    BuildOfflineDialog(page, rules, "small_town_offline_body", kTownCoinHeap, "experience");
    // The reward follows the income, which a boost's end changes.
    Listen(rules.Get<Channels>().intervalVoidSo, page, &SmallTownOffline::OnRefresh);
}

void BuildSmallTownMoneyUp(Node& root, Rules& rules) {
    // What sets this page apart from other MoneyUp pages is this offer and the
    // SmallTownExperienceUpSo that backs it.
    const MoneyUp::Offer offer{"small_town_income_double", "small_town_money_up_desc",
                               CommonType::REWARD_BOX_ID_SMALL_TOWN_BLUEPRINT};
    BuildMoneyUpDialog(root.Add<MoneyUp>(offer, rules.Get<SmallTownExperienceUpSo>(), rules.Get<RewardSendSo>()), rules,
                       kIndigo, kTownCoinHeap);
}

}  // namespace merrodale
