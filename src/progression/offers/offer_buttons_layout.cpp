/*
 * Builds the column of offer buttons and wires it to a MenuAdSystem. Slot makes a hidden entry;
 * Boost, Offer and BuildSpot fill one with a button that calls the entry's component on a tap.
 * OfferButtons adds the system first, lets Into store the components in its pointers, and only
 * then has it listen for ticks.
 */
#include "progression/offers/offer_buttons_layout.h"

#include "engine/scene/listener.h"
#include "infrastructure/channels/channels.h"
#include "infrastructure/common_type/tuning.h"
#include "infrastructure/config/global_config_data_manager.h"
#include "infrastructure/rules.h"
#include "progression/offers/ad_spot_data_so.h"
#include "progression/offers/menu_ad_system.h"
#include "ui/kit/kit.h"
#include "ui/widgets/horizontally_show.h"
#include "ui/widgets/vip_views.h"

namespace merrodale {

using namespace kit;

namespace {

/// Says what the offer costs: an advert, or for a VIP nothing.
Element AdvertSign(const StorageDataSo& storage) {
    // Both icons are pinned to one place, and IsVipButton is given the two nodes. Require looks
    // them up by the names set here, so the names must match.
    return Stack(Icon("crown", 52).Named("Free"), Icon("advert", 52).Named("Paid"))
        .Pinned(0, 0, {6, 8})
        .With([&storage](Node& sign) { sign.Add<IsVipButton>(storage, sign.Require("Free"), sign.Require("Paid")); });
}

Element Slot(const char* name, Element::Step build) {
    return Stack().Named(name).Hidden().With(std::move(build)).With([](Node& node) { node.Add<HorizontallyShow>(); });
}

// The showDuration must be the one with which MenuAdSystem opens the window: the bar is the time
// left divided by it, so 30 seconds left of 60 fill half.
Element Boost(Rules& rules, const char* name, const char* icon, const char* label, UI_TYPE page,
              Channel<>& statusUpdatedSE, int showDuration) {
    // The step keeps references to the rules and the channel, so both must outlive it; the strings
    // are kept as bare pointers.
    return Slot(name, [=, &rules, &statusUpdatedSE](Node& node) {
        // Added before the faces are built, since Into writes to its fields and the tap calls it.
        auto& button = node.Add<MenuAdBoost>(rules.Get<Channels>().uiShowSE, page, statusUpdatedSE, showDuration);
        Build(node,
              MenuButton(kPink, icon, label)
                  .Into(button.main1)
                  .OnTap([&button] { button.OnClick(); })
                  .Holding(AdvertSign(rules.Get<StorageDataSo>()),
                           ProgressBar(kGold, 20).Width(112).Pinned(0.5f, 1, {0, 22}).Into(button.imageProgress)),
              MenuButton(kGreen, icon, Label().Into(button.textCountDown)).Into(button.main2).Hidden());
    });
}

Element Offer(Channels& channels, const char* name, Tone tone, const char* icon, UI_TYPE page) {
    return Slot(name, [=, &channels](Node& node) {
        auto& button = node.Add<MenuAdOffer>(channels.uiShowSE, page);
        // Built on the slot's own node, which also holds the component, so the component's
        // SetActive shows or hides the whole button.
        MenuButton(tone, icon, Label().Into(button.textCountDown)).OnTap([&button] { button.OnClick(); }).Build(node);
    });
}

// The page hides the menu: under one that went on ticking, the visitor would leave while the player reads.
void BuildSpot(MenuAdSpot& spot, Rules& rules, const char* icon, const char* label, UI_TYPE page) {
    MenuButton(kPink, icon, label)
        .Holding(AdvertSign(rules.Get<StorageDataSo>()))
        .OnTap([&spot, &channels = rules.Get<Channels>(), page] {
            // Marks the tap before the page hides the menu, so the saved timer already has it and
            // the next tick starts a pause.
            spot.OnClick();
            channels.uiShowSE.Raise({page, UI_SHOW_TYPE::HIDE_SHOW, true});
        })
        .Build(spot.GetNode());
}

}  // namespace

Element OfferButtons(Rules& rules) {
    return Column().Named("OfferButtons").Gap(34).Prepared([&rules](Node& column) {
        Channels& channels = rules.Get<Channels>();
        auto& storage = rules.Get<StorageDataSo>();
        const auto& config = rules.Get<GlobalConfigDataManager>();
        const auto& debugBuild = rules.Get<DebugBuild>();
        // Needed before the entries, because their Into calls write to its fields.
        auto& system = column.Add<MenuAdSystem>(rules.Get<GlobalDataManager>(), rules.Get<NormalGuestSo>());
        const auto investor = [&](Node& node) {
            auto& spot =
                node.Add<MenuAdVipInvestor>(storage, config.GetVipInvestorDataSo(), debugBuild, channels.vipInvestorSE);
            BuildSpot(spot, rules, "model:figures/investor_coin?view=portrait", "menu_investor", UI_TYPE::VipInvestor);
        };
        const auto bus = [&](Node& node) {
            BuildSpot(node.Add<MenuShoppingBus>(storage, config.GetShoppingBusDataSo(), debugBuild), rules, "bus",
                      "menu_bus", UI_TYPE::ShoppingBus);
        };
        Build(
            column,
            Offer(channels, "SpecialOfferEntry", kRed, "chest", UI_TYPE::SpecialOffer).Into(system.menuAdSpecialOffer),
            Offer(channels, "MaterialOfferEntry", kGold, "weed_cake", UI_TYPE::MaterialOffer)
                .Into(system.menuAdMaterialOffer),
            Offer(channels, "SpecialPackageEntry", kTeal, "gift", UI_TYPE::SpecialPackage),
            Slot("InvestorEntry", investor).Into(system.menuAdVipInvestor),
            Slot("BusEntry", bus).Into(system.menuShoppingBus),
            Boost(rules, "NoSleepEntry", "coffee", "menu_no_sleep", UI_TYPE::NoSleep, channels.sleepStatusUpdatedSE,
                  CommonType::NO_SLEEP_SHOW_DURATION)
                .Into(system.menuAdNoSleep),
            Boost(rules, "SpeedUpEntry", "bolt", "menu_speed_up", UI_TYPE::SpeedUp, channels.speedUpSE,
                  CommonType::SPEED_UP_SHOW_DURATION)
                .Into(system.menuAdSpeedUp));
        // Comes after Build: a tick follows the system's button pointers, which Into has to fill
        // first.
        Listen(channels.intervalSo, system, &MenuAdSystem::OnInterval);
    });
}

}  // namespace merrodale
