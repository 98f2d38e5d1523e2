/*
 * Builds the catalogue page and connects it to its logic. BuildMachine adds the Machine component
 * and lays out two tabs, each with a scrolling list. While the lists are built, a card is added
 * for each machine with a saved state and for each vehicle but one, and the card registers itself
 * with the page so that Machine::OnRefresh reaches it. Into stores the finished widgets in the
 * fields of the page and the cards, which is why a component is created before its layout.
 */
#include <array>

#include "commerce/shop/button_coin_purchase.h"
#include "commerce/shop/price_buttons_layout.h"
#include "engine/scene/listener.h"
#include "factory/machines/machine_data.h"
#include "factory/machines/machine_tables.h"
#include "factory/vehicles/vehicle_data.h"
#include "factory/vehicles/vehicle_so.h"
#include "infrastructure/channels/channels.h"
#include "infrastructure/common_type/manager_tables.h"
#include "infrastructure/rules.h"
#include "infrastructure/save/storage_data_so.h"
#include "progression/managers/manager_card_layout.h"
#include "progression/managers/manager_content_item.h"
#include "progression/progression_pages.h"
#include "progression/upgrades/machine.h"
#include "progression/upgrades/machine_art.h"
#include "progression/upgrades/machine_content_area_item.h"
#include "progression/upgrades/upgrade_row_layout.h"
#include "progression/upgrades/vehicle_cards.h"
#include "ui/kit/kit.h"
#include "ui/widgets/color_shake.h"

namespace merrodale {

using namespace kit;

namespace {

void AddMachine(Node& list, Rules& rules, Machine& page, MACHINE_TYPE type) {
    // One colour for each machine category, in category order. A fifth category would make the
    // at() below throw.
    constexpr std::array kLineTones{kGreen, kOrange, kBlue, kPurple};
    Channels& channels = rules.Get<Channels>();
    Node& node = list.AddChild(EnumName(type));
    auto& card = node.Add<MachineContentAreaItem>(
        MachineContentAreaItem::Links{rules.Get<MachineSo>(), rules.Get<GlobalConfigDataManager>(),
                                      channels.cameraViewChangeSE, channels.zoneMachineUpdatedSE},
        type);
    page.machineContentAreaItems.push_back(&card);
    // Two descriptions share the middle and a button and a padlock share the end of the row.
    // MachineContentAreaItem::OnRefresh shows one of each pair.
    Card(kWhite,
         UpgradeRow(kLineTones.at(ToInt(CommonType::MachineCategory(type))), Icon({}, 190).Into(card.imageIcon),
                    Element().Holding(Heading(MachineTitleKey(type)), Caption().Left().Wrapping().Into(card.textDesc),
                                      Caption().Left().Wrapping().Into(card.textLockedDesc)),
                    Element().Holding(CoinButton(rules, {.label = "machine_build", .completedLabel = "machine_built"},
                                                 [&card] { card.OnUnlock(); })
                                          .Named("Build")
                                          .Into(card.buttonCoinPurchase),
                                      Padlock().Into(card.objLocked))))
        .Build(node);
}

// Makes a manager strip that initializes itself when the element is built. That happens after this
// function has returned, so the lambda copies its values.
Element StripOf(Rules& rules, MANAGER_TYPE driver, bool inFull) {
    return ManagerStrip(rules).Named(EnumName(driver)).With([=](Node& node) {
        node.Get<ManagerContentItem>()->Initialize(driver, inFull, inFull);
    });
}

template <class Item>
Item& AddVehicleItem(Node& list, Rules& rules, Machine& page, VEHICLE_TYPE type) {
    // Item must derive from VehicleCard to fit the page's list. The exact type is returned because
    // the callers fill in fields that belong to their kind of card.
    auto& card =
        list.AddChild(EnumName(type))
            .Add<Item>(VehicleCard::Links{rules.Get<VehicleSo>(), rules.Get<GuideSo>(), rules.Get<StorageDataSo>(),
                                          rules.Get<EventLogManager>(), rules.Get<Channels>().levelUpAnimationSE},
                       type);
    page.machineContentVehicleItems.push_back(&card);
    return card;
}

// The part common to both kinds of vehicle card: title, speed, capacity and icon. The caller
// supplies what differs, the additional words and the action at the end of the row.
Element VehiclePlate(Rules& rules, VehicleCard& card, const Element& moreWords, const Element& action) {
    const Element words = Element().Holding(
        Heading(Format("vehicle_title_{0}", card.Type)),
        Row(Caption().FontSize(32).Into(card.textSpeed), Caption().FontSize(32).Into(card.textCapacity)), moreWords);
    // Machine::ScrollTo looks for this ColorShake among the card's children when the scrolling
    // ends, so a plate without it could not be highlighted.
    return Card(kWhite,
                UpgradeRow(kTeal, Icon(rules.Get<VehicleSo>().AtlasVehicleIcons(card.Type), 190).Into(card.imageIcon),
                           words, action))
        .With([](Node& plate) { plate.Add<ColorShake>(*plate.Get<Panel>()); });
}

void AddVehicle(Node& list, Rules& rules, Machine& page, VEHICLE_TYPE type) {
    // Vehicles without a driver are improved by level, so their plate shows a level and the button
    // calls OnLevelUp.
    auto& card = AddVehicleItem<MachineContentVehicleItem>(list, rules, page, type);
    VehiclePlate(rules, card, Gain().FontSize(38).Into(card.textLevel),
                 Element().Holding(
                     CoinButton(rules, {.label = "machine_level_up", .repeats = true}, [&card] { card.OnLevelUp(); })
                         .Named("LevelUp")
                         .Into(card.buttonCoinPurchase),
                     Padlock().Into(card.objLocked)))
        .Build(card.GetNode());
}

void AddDrivenVehicle(Node& list, Rules& rules, Machine& page, VEHICLE_TYPE type) {
    // Vehicles with a driver are bought in numbers instead, so the plate shows a quantity and the
    // button calls IncrQuantity.
    auto& card = AddVehicleItem<MachineContentVehicleProductItem>(list, rules, page, type);
    const Element status = Row(Pill(kNavy, Label().FontSize(28).Into(card.textAutomate)).Padding({18, 4}),
                               Gain().FontSize(28).Into(card.textQuantity))
                               .Gap(12);
    // The driver is looked up by the name of the vehicle's enumerator, so renaming an enumerator
    // also affects this lookup. The second Named replaces the name that StripOf gave the strip.
    VehiclePlate(rules, card, status,
                 CoinButton(rules, {.label = "machine_buy"}, [&card] { card.IncrQuantity(); })
                     .Named("BuyVehicle")
                     .Into(card.buttonCoinPurchase))
        .Holding(StripOf(rules, CommonType::GetManagerTypeByTargetName(EnumName(type)), false)
                     .Named("Driver")
                     .Into(card.managerContentItem))
        .Build(card.GetNode());
}

Element Machines(Rules& rules, Machine& page) {
    return Column().With([&rules, &page](Node& list) {
        // The cards follow the order of MachineStates, and a type without an entry there gets no
        // card.
        for (const auto& [type, state] : rules.Get<StorageDataSo>().MachineData->MachineStates)
            AddMachine(list, rules, page, type);
    });
}

Element Vehicles(Rules& rules, Machine& page) {
    // These two strips go into the page's own list, which Machine::OnRefresh walks separately. The
    // strips inside vehicle cards belong to their cards.
    return Column(StripOf(rules, MANAGER_TYPE::MANAGER_DIVER_1, true).Into(page.managerDriverContent),
                  StripOf(rules, MANAGER_TYPE::MANAGER_DIVER_2, true).Into(page.managerDriverContent))
        .With([&rules, &page](Node& list) {
            // Enum order matters here, because Machine::OnEnable turns a vehicle sub-type into an
            // index. If the vehicle at index 3 were left out, a request for index 4 would scroll
            // to the one after it.
            for (const VEHICLE_TYPE type : EnumValues<VEHICLE_TYPE>()) {
                if (type == VEHICLE_TYPE::VEHICLE_K) continue;  // the festival's
                // Both functions have the same signature, so the flag can choose between them in
                // one expression.
                const bool isDriven = rules.Get<StorageDataSo>().VehicleData->At(type).NeedManager;
                (isDriven ? AddDrivenVehicle : AddVehicle)(list, rules, page, type);
            }
        });
}

}  // namespace

void BuildMachine(Node& root, Rules& rules) {
    Channels& channels = rules.Get<Channels>();
    // Added first, as the layout below writes into the page's fields and appends to its card
    // lists.
    auto& page = root.Add<Machine>(rules.Get<GuideSo>());
    page.dialogShow = &FullPage(root, "machine_page_title",
                                Tabs(Tab("machine_tab_area")
                                         .Named("MachinesTab")
                                         .Into(page.toggleTabArea)
                                         .Holding(RedDot().Into(page.redPointContentArea)),
                                     Tab("machine_tab_vehicle")
                                         .Named("VehiclesTab")
                                         .Into(page.toggleTabVehicle)
                                         .Holding(RedDot().Into(page.redPointContentVehicle))),
                                Scroll(Machines(rules, page)).Into(page.machineContentArea),
                                Scroll(Vehicles(rules, page)).Into(page.machineContentVehicle))
                           .show;

    // Every purchase and every manager's level-up also raises the balance channel.
    Listen(channels.balanceUpdatedSE, page, &Machine::OnRefresh);
    // Closing depends on the channel and not on the card's button, so a build announced from
    // elsewhere closes the page too.
    Listen(channels.machineTypeBuildSE, page, &Machine::OnMachineBuilt);
}

}  // namespace merrodale
