#include "progression/offers/offer_buttons_layout.h"

#include "engine/scene/listener.h"
#include "infrastructure/channels/channels.h"
#include "infrastructure/common_type/tuning.h"
#include "infrastructure/config/global_config_data_manager.h"
#include "infrastructure/rules.h"
#include "progression/offers/ad_spot_data_so.h"
#include "progression/offers/menu_ad_system.h"
#include "ui/kit/kit.h"

namespace merrodale {

using namespace kit;

namespace {

Element AdvertSign() {
    return Icon("advert", 52).Pinned(0, 0, {6, 8});
}

Element Slot(const char* name, Element::Step build) {
    return Stack().Named(name).Hidden().With(std::move(build));
}

Element Boost(Channels& channels, const char* name, const char* icon, const char* label, UI_TYPE page,
              Channel<>& statusUpdatedSE, int showDuration) {
    return Slot(name, [=, &channels, &statusUpdatedSE](Node& node) {
        auto& button = node.Add<MenuAdBoost>(channels.uiShowSE, page, statusUpdatedSE, showDuration);
        Build(node,
              MenuButton(kPink, icon, label)
                  .Into(button.main1)
                  .OnTap([&button] { button.OnClick(); })
                  .Holding(AdvertSign(),
                           ProgressBar(kGold, 20).Width(112).Pinned(0.5f, 1, {0, 22}).Into(button.imageProgress)),
              MenuButton(kGreen, icon, Label().Into(button.textCountDown)).Into(button.main2).Hidden());
    });
}

Element Offer(Channels& channels, const char* name, Tone tone, const char* icon, UI_TYPE page) {
    return Slot(name, [=, &channels](Node& node) {
        auto& button = node.Add<MenuAdOffer>(channels.uiShowSE, page);
        MenuButton(tone, icon, Label().Into(button.textCountDown)).OnTap([&button] { button.OnClick(); }).Build(node);
    });
}

// The page hides the menu: under one that went on ticking, the visitor would leave while the player reads.
void BuildSpot(MenuAdSpot& spot, Channels& channels, const char* icon, const char* label, UI_TYPE page) {
    MenuButton(kPink, icon, label)
        .Holding(AdvertSign())
        .OnTap([&spot, &channels, page] {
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
        auto& system = column.Add<MenuAdSystem>(rules.Get<GlobalDataManager>(), rules.Get<NormalGuestSo>());
        const auto investor = [&](Node& node) {
            auto& spot =
                node.Add<MenuAdVipInvestor>(storage, config.GetVipInvestorDataSo(), debugBuild, channels.vipInvestorSE);
            BuildSpot(spot, channels, "model:figures/investor_coin?view=portrait", "menu_investor",
                      UI_TYPE::VipInvestor);
        };
        const auto bus = [&](Node& node) {
            BuildSpot(node.Add<MenuShoppingBus>(storage, config.GetShoppingBusDataSo(), debugBuild), channels, "bus",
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
            Boost(channels, "NoSleepEntry", "coffee", "menu_no_sleep", UI_TYPE::NoSleep, channels.sleepStatusUpdatedSE,
                  CommonType::NO_SLEEP_SHOW_DURATION)
                .Into(system.menuAdNoSleep),
            Boost(channels, "SpeedUpEntry", "bolt", "menu_speed_up", UI_TYPE::SpeedUp, channels.speedUpSE,
                  CommonType::SPEED_UP_SHOW_DURATION)
                .Into(system.menuAdSpeedUp));
        Listen(channels.intervalSo, system, &MenuAdSystem::OnInterval);
    });
}

}  // namespace merrodale
