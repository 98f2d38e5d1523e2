/*
 * Assembles the speed-up, no-sleep and money-up dialogs. A builder adds the page component to the
 * root first, because the layout ties back to it in two ways: Into hands what is built to the
 * page's fields, and the tap and advert handlers call the page's methods. The two spell dialogs
 * end in an invitation to become VIP, while money-up ends in a chest that is claimed after a
 * number of adverts.
 */
#include "progression/boosts/boosts_layout.h"

#include "commerce/adverts/advert_button.h"
#include "commerce/rewards/box_reward_so.h"
#include "commerce/rewards/reward_art.h"
#include "engine/scene/listener.h"
#include "factory/vehicles/vehicle_so.h"
#include "infrastructure/channels/channels.h"
#include "infrastructure/common_type/product_ids.h"
#include "infrastructure/rules.h"
#include "infrastructure/scene_state.h"
#include "progression/boosts/boost_pages.h"
#include "progression/boosts/money_up.h"
#include "progression/boosts/money_up_so.h"
#include "progression/offers/showcase_layout.h"
#include "progression/upgrades/machine_art.h"
#include "ui/kit/kit.h"
#include "ui/widgets/vip_views.h"

namespace merrodale {

using namespace kit;

namespace {

Element Doubled() {
    return Highlight("boost_double").FontSize(170).Tilted(8);
}

Element AdvertMark(MoneyUp& page) {
    const auto build = [](Node& node) {
        // The item has to be on the node before the icons are built, since Into fills its objOff
        // and objOn. Both icons are pinned to the centre and overlap if both are active.
        auto& mark = node.Add<MoneyUpWatchAdCompleteCountItem>();
        Build(node, Icon("advert", 76).Pinned(0.5f, 0.5f).Into(mark.objOff),
              Icon("check", 96).Pinned(0.5f, 0.5f).Into(mark.objOn));
    };
    return Well().Size(116).Prepared(build).Into(page.moneyUpWatchAdCompleteCountItems);
}

Element Chest(Rules& rules, MoneyUp& page) {
    const Element claim =
        kit::Button(kGold, "money_up_open_chest").Named("OpenChest").Into(page.buttonClaimReward).OnTap([&page] {
            page.OnClickClaimBoxReward();
        });
    // One mark is made for each advert that the chest asks for, so a change to kAdvertsPerChest
    // alters the row with no other edit here.
    const Element marks = Row(Each(MoneyUpSo::kAdvertsPerChest, [&page](int) { return AdvertMark(page); })).Gap(14);
    // The map is read once, while the card is built, so the chest's picture does not follow a
    // later change of isInWestWorld. The claim button gets a stack of its own, which lets the page
    // address the slot through objClaimReward and the button through buttonClaimReward.
    return Card(
        kPurple,
        Row(Picture(BoxIcon(rules.Get<BoxRewardSo>().table, page.offer.boxId, rules.Get<SceneState>().isInWestWorld),
                    270),
            Column(Label("money_up_chest").FontSize(34), marks, Stack(claim).Into(page.objClaimReward),
                   Label().FontSize(34).Height(116).Into(page.textClaimRewardCountdown))
                .Gap(14)
                .Grow()));
}

/// For a player who still has to watch the advert.
Element VipInvitation(Rules& rules) {
    Channels& channels = rules.Get<Channels>();
    const Element card =
        Card(kPurple, Row(Icon("crown", 72), Label("boost_vip_hint").FontSize(34).Grow(), Icon("chevron_right", 40)))
            .Named("BecomeVip")
            .OnTap([&channels] {
                channels.uiShowSE.Raise({UI_TYPE::VipInfo, UI_SHOW_TYPE::ADD_SHOW});
            });
    // JoinVip sits on the outer stack and is given the card as Child(0), so it can act on the card
    // without touching the node that it lives on itself. The card has to stay the stack's first
    // child for this to hold.
    return Stack(card).With([&rules, &channels](Node& node) {
        Listen(channels.shopBuySuccessSE, node.Add<JoinVip>(rules.Get<StorageDataSo>(), node.Child(0)),
               &JoinVip::OnShopBuySuccess);
    });
}

}  // namespace

void BuildSpeedUp(Node& root, Rules& rules) {
    // `page` is a reference to the component, so the handlers that capture it refer to the
    // component and not to a local of this function. They stay valid after the return, for as long
    // as the component lives.
    auto& page = root.Add<SpeedUp>(rules.Get<StorageDataSo>(), rules.Get<Channels>().speedUpSE);
    // Closing from the header goes through the page's OnClose, which also ends the offer in the
    // saved data.
    Dialog(root, Header("speed_up_title").Emblem(Icon("bolt"), kPurple).OnClose([&page] { page.OnClose(); }),
           Showcase(kOrange).Holding(Icon(AtlasIcons(MACHINE_TYPE::BAGGING_1, 2), 420).Pinned(0.36f, 0.46f),
                                     Icon("bolt", 190).Pinned(0.73f, 0.27f), Doubled().Pinned(0.76f, 0.62f),
                                     ShowcaseTime("speed_up_time")),
           Body("speed_up_desc"), AdvertButton(rules, [&page] { page.OnSpeedUp(); }).Into(page.buttonAdTicket),
           VipInvitation(rules));
}

void BuildNoSleep(Node& root, Rules& rules) {
    auto& page = root.Add<NoSleep>(rules.Get<StorageDataSo>(), rules.Get<Channels>().noSleepSE);
    // No close handler is passed here, as NoSleep has nothing to record when the player declines.
    Dialog(root, Header("no_sleep_title").Emblem(Icon("coffee")),
           Showcase(kTeal).Holding(
               Icon(rules.Get<VehicleSo>().AtlasVehicleIcons(VEHICLE_TYPE::VEHICLE_A), 410).Pinned(0.36f, 0.46f),
               Icon("coffee", 250).Pinned(0.75f, 0.46f).Tilted(-8), ShowcaseTime("no_sleep_time")),
           Body("no_sleep_desc"), AdvertButton(rules, [&page] { page.OnNoSleep(); }).Into(page.buttonAdTicket),
           VipInvitation(rules));
}

void BuildMoneyUp(Node& root, Rules& rules) {
    // The box id travels with the offer, and Chest takes its picture from that same field, so the
    // box shown is the one the offer names.
    const MoneyUp::Offer offer{"income_double", "money_up_desc", CommonType::REWARD_BOX_ID_PREMIUM};
    BuildMoneyUpDialog(root.Add<MoneyUp>(offer, rules.Get<MoneyUpSo>(), rules.Get<RewardSendSo>()), rules, kGreen,
                       "model:treasure/coin_heap");
}

// Takes a page that is already attached, and fills that page's own node. The caller thereby
// chooses the offer, the tone and the picture, and the layout stays shared.
void BuildMoneyUpDialog(MoneyUp& page, Rules& rules, Tone tone, const char* picture) {
    Dialog(page.GetNode(), Header("money_up_title").Emblem(Icon("money_bag")),
           Showcase(tone, 360).Holding(Icon(picture, 370).Pinned(0.34f, 0.48f), Doubled().Pinned(0.73f, 0.48f)),
           Body().Into(page.textDesc),
           Row(Icon("clock", 80), ProgressBar(kGold, 68)
                                      .Holding(Outlined().FontSize(42).Into(page.textCurrentMultiHours))
                                      .Into(page.imgProgress)
                                      .Grow()),
           AdvertButton(rules, [&page] { page.OnClickAddMoneyUpDuration(); }).Into(page.buttonAdTicket),
           Chest(rules, page));
    // Subscribed last, once the layout has filled the page's fields, so that OnInterval is not
    // called on a half-built page.
    Listen(rules.Get<Channels>().intervalSo, page, &MoneyUp::OnInterval);
}

}  // namespace merrodale
