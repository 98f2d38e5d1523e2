/*
 * Builds the part of the menu page that both maps share: goals down the left, offers down the
 * right and page entries along the bottom. The helpers return Element descriptions; when these are
 * built, Into writes the finished nodes to the menu's public pointers, which the menu's checks
 * then work on. BuildFactoryMenu places the three groups under the menu's node, hands them to a
 * DialogShow, and connects the channels last, so that no handler is bound while the pointers are
 * still null.
 */
#include "progression/hud/factory_menu_layout.h"

#include "engine/scene/listener.h"
#include "factory/machines/machine_so.h"
#include "factory/orders/order_state_so.h"
#include "factory/vehicles/vehicle_so.h"
#include "infrastructure/channels/channels.h"
#include "infrastructure/rules.h"
#include "infrastructure/save/storage_data_so.h"
#include "progression/hud/menu_elements.h"
#include "progression/hud/order_badge.h"
#include "progression/offers/offer_buttons_layout.h"
#include "ui/kit/kit.h"
#include "ui/pages/dialog_show.h"

namespace merrodale {

using namespace kit;

namespace {

// `more` is the map's own addition and sits between the camera and the gear.
Element Tools(FactoryMenu& menu, Channels& channels, const Element& more) {
    return Row(IconButton(kIndigo, "camera")
                   .Named("FreeCamera")
                   .Into(menu.objFreeCamera)
                   .With(Raises(channels.freeCameraSwitchSE, true)),
               more, IconButton(kIndigo, "gear").Named("Settings").With(Opens(channels, UI_TYPE::Setting)))
        .Gap(14);
}

// The spacer takes up all the spare width, which pushes `left` and `right` to opposite edges. That
// only works while the row is stretched across its parent, hence the anchor.
Element Spread(const Element& left, const Element& right) {
    return Row(left, Spacer(), right).Gap(0).Anchored(Align::kStretch, Align::kAuto);
}

// BuildFactoryMenu hangs the offer buttons in this same column, after these two entries.
Element Offers(Rules& rules, FactoryMenu& menu) {
    // The record is looked up through the storage on each call, so the entry sees the current one
    // and not the one that was there at build time. The spelled-out return type matters: without
    // it the lambda would return a copy instead of a reference.
    const auto boost = [&storage = rules.Get<StorageDataSo>()]() -> const MoneyUpData& { return *storage.MoneyUpData; };
    return EntryColumn("Offers").Holding(MenuButton(kPurple, "crown", "menu_vip")
                                             .Named("Vip")
                                             .Into(menu.objVip)
                                             .OnTap([&menu] { menu.OpenVip(); })
                                             .With(Wobbles),
                                         BoostButton(rules, UI_TYPE::MoneyUp, boost).Into(menu.objMoneyUp));
}

Element OrderMarks(Rules& rules, FactoryMenu& menu) {
    // This runs when the node is built, after OrderMarks has returned, so `rules` and `menu` are
    // held by reference and must still be alive then. The OrderBadge is added before its parts
    // because Into below writes straight into its fields.
    return Custom([&rules, &menu](Node& entry) {
        auto& badge = entry.Add<OrderBadge>(rules.Get<OrderStateSo>());
        menu.orderBadge = &badge;
        Build(entry, Badge(Label().Into(badge.orderCountText)).Into(badge.orderCountObject),
              Icon("check", 72).Pinned(1, 0, {-16, 6}).Into(badge.orderCompleteObject),
              Column(ProgressBar(kGreen, 34).Width(150).Into(badge.orderProcessImage).Into(badge.orderProcessObject),
                     Pill(kNavy, Label().FontSize(28).Into(badge.orderCoolDownText)).Into(badge.orderCoolDownObject))
                  .Gap(4)
                  .Pinned(0.5f, 0, {0, 62}));
    });
}

// Fields is the one entry without an Into or a mark: the menu gets no pointer to it, so it cannot
// be hidden or dotted from there like the others.
Element BottomBar(Rules& rules, FactoryMenu& menu) {
    Channels& channels = rules.Get<Channels>();
    // The look that the entries share. Grow(0) holds each at 196 instead of letting it take spare
    // width, so with the bar's gap of 14 the five need 5 * 196 + 4 * 14 = 1036.
    const auto entry = [](const char* name, Tone tone, const char* icon, const char* label) {
        return BarButton(tone, icon, label).Named(name).FontSize(34).Width(196).Grow(0);
    };
    return EntryBar(Row(entry("Fields", kGreen, "sprout", "menu_fields").With(Opens(channels, UI_TYPE::Plantation)),
                        entry("Machines", kBlue, "machine", "menu_machines")
                            .Into(menu.objMachine)
                            .With(Opens(channels, UI_TYPE::Machine))
                            .Holding(Dot(menu.objMachineRedPoint)),
                        entry("Managers", kBlue, "manager", "menu_managers")
                            .Into(menu.objManager)
                            .With(Opens(channels, UI_TYPE::Manager))
                            .Holding(Dot(menu.objManagerRedPoint)),
                        entry("Orders", kBlue, "clipboard", "menu_orders")
                            .Into(menu.objOrder)
                            .With(Opens(channels, UI_TYPE::Order))
                            .Holding(OrderMarks(rules, menu)),
                        entry("ShopEntry", kGold, "shop", "menu_shop")
                            .Into(menu.objShop)
                            .With(Opens(channels, UI_TYPE::Shop))
                            .Holding(Dot(menu.objShopRedPoint))));
}

}  // namespace

FactoryMenu::Shared SharedMenuLinks(Rules& rules) {
    Channels& channels = rules.Get<Channels>();
    // Filled by position, so this order must match the fields of MenuHints. They are references:
    // the objects that Rules hands out have to outlive the menu.
    const MenuHints hints{rules.Get<GlobalDataManager>(),
                          rules.Get<GlobalConfigDataManager>(),
                          rules.Get<Clock>(),
                          rules.Get<ManagerSo>(),
                          rules.Get<MachineSo>(),
                          rules.Get<VehicleSo>()};
    return {hints, rules.Get<TaskSystemSo>(), rules.Get<ZoneVehicleManagerSo>(), channels.uiShowSE,
            channels.cameraViewChangeSE};
}

DialogShow& BuildFactoryMenu(FactoryMenu& menu, Rules& rules, const MenuParts& parts) {
    Channels& channels = rules.Get<Channels>();
    Node& root = menu.GetNode();
    // Added before the layout is built, since the three groups are written into its left, right
    // and bottom.
    auto& show = root.Add<DialogShow>();
    const Element missions = MenuButton(kBlue, "trophy", "menu_missions")
                                 .Named("Missions")
                                 .Into(menu.objTask)
                                 .With(Opens(channels, UI_TYPE::TaskSystem))
                                 .Holding(Dot(menu.objTaskRedPoint));
    const Element wakeUp = MenuButton(kRed, "moon", "menu_wake_up")
                               .Named("WakeUp")
                               .Into(menu.objWakeUp)
                               .OnTap([&menu] { menu.OnWakeUp(); })
                               .With(Wobbles);
    const Element tools = Tools(menu, channels, parts.tools);
    const Element chips = Stack(parts.missionChips).Named("MissionChips").Into(menu.objTaskElement);
    // With wide chips, wake-up and the tools share the first row and the chips get a row of their
    // own below. Otherwise wake-up stands alone and the chips share the second row with the tools.
    Element aboveBar = parts.areChipsWide ? Column(Spread(wakeUp, tools), chips) : Column(wakeUp, Spread(chips, tools));
    // Both side columns start at 196 + topRoom, so their tops stay level: a topRoom of 40 puts
    // both at 236. Changing one margin means changing the other.
    Build(root,
          EntryColumn("Goals")
              .Holding(missions, parts.entries)
              .Anchored(Align::kStart, Align::kStart)
              .Margin({12, 196 + parts.topRoom, 0, 0})
              .InSafeArea()
              .Into(show.left),
          Offers(rules, menu)
              .Holding(OfferButtons(rules))
              .Anchored(Align::kEnd, Align::kStart)
              .Margin({0, 196 + parts.topRoom, 12, 0})
              .InSafeArea()
              .Into(show.right),
          Column(aboveBar.Gap(30).Content(Align::kStart).Margin({20, 0}), BottomBar(rules, menu))
              .Gap(56)
              .Anchored(Align::kStretch, Align::kEnd)
              .InSafeArea()
              .Into(show.bottom));

    // Pointers to virtual methods dispatch on the object, so for the main map these calls arrive
    // at Menu's overrides, and Menu needs no subscriptions of its own for them. A changed balance
    // and a changed task both lead to the same full check of the red dots.
    Listen(channels.intervalSo, menu, &FactoryMenu::OnInterval);
    Listen(channels.menuUpdatedSE, menu, &FactoryMenu::OnMenuUpdated);
    Listen(channels.balanceUpdatedSE, menu, &FactoryMenu::CheckRedPoints);
    Listen(channels.taskSystemUpdatedSE, menu, &FactoryMenu::CheckRedPoints);
    return show;
}

}  // namespace merrodale
