/*
 * Lays out the orders tab: the stock row, a scrolled card for each offer and the chooser below
 * them. Functions that return an Element describe a part, while BuildCard, BuildProgress and
 * BuildTab first add a component to their node and then build parts whose Into calls fill that
 * component's fields. Taps go straight to methods of the card or the tab. Channels bring in the
 * rest: the tab refreshes on the interval, on order updates, on cancellations and on a manager's
 * level-up.
 */
#include "commerce/adverts/advert_button.h"
#include "commerce/adverts/button_ad_ticket.h"
#include "commerce/shop/button_diamond.h"
#include "commerce/shop/price_buttons_layout.h"
#include "engine/scene/listener.h"
#include "infrastructure/channels/channels.h"
#include "infrastructure/rules.h"
#include "modes/festival/festival_order_so.h"
#include "modes/festival/festival_so.h"
#include "modes/festival/pages/festival_content_order.h"
#include "modes/festival/pages/festival_content_order_item.h"
#include "modes/festival/pages/festival_content_order_item_button_build.h"
#include "modes/festival/pages/festival_content_order_item_progress.h"
#include "modes/festival/pages/festival_tabs_layout.h"
#include "ui/kit/kit.h"

namespace merrodale {

using namespace kit;

namespace {

using OrderCard = FestivalContentOrderItem;

Element Client(OrderCard& card) {
    return Row(Stack(Rays(240).Into(card.objVipAnima), Icon({}, 180).Into(card.imagePersonIcon)),
               Card(kLilac, Body().FontSize(36).Into(card.textChat)).Grow().Content(Align::kCenter, Align::kCenter));
}

// These labels go into the card's textColors besides their own fields, so that the card can reach
// title, needs and build time as one group; VipTimers adds two more to it.
Element Terms(OrderCard& card) {
    const auto need = [&card](Text*& text) { return Label().FontSize(44).Left().Into(text).Into(card.textColors); };
    const Element words =
        Column(Heading().Left().Into(card.textTitle).Into(card.textColors),
               Stars(FestivalSo::kMostStars, 44).Anchored(Align::kStart).Into(card.starTrans),
               need(card.textRequiredWeedProduct), need(card.textRequiredWeedCake), need(card.textRequiredWeedWine),
               Label()
                   .FontSize(34)
                   .Left()
                   .Into(card.textRequiredBuildTime)
                   .Into(card.textColors)
                   .Holding(Icon("clock", 44).Pinned(0, 0.5f, {22, 0})))
            .Gap(12)
            .Grow()
            .Content(Align::kAuto, Align::kCenter);
    return Row(Icon({}, 470).Into(card.imageBluePrintIcon), words).Gap(30);
}

Element Rewards(OrderCard& card) {
    return Card(kNavy,
                Row(Label().Into(card.textRewardBuildCard), Label().Into(card.textRewardCoin),
                    Label().Into(card.textRewardExperience), Icon("chest", 84).Margin({0, -14}).Into(card.objFreeChest))
                    .Gap(40)
                    .Content(Align::kCenter, Align::kCenter));
}

// The limit bar and the late label sit in one row but have separate fields, objMain2 and objMain3,
// so the card can switch them independently; objVip covers the whole row.
Element VipTimers(OrderCard& card) {
    const Element limit = ProgressBar(kPurple, Outlined().FontSize(32).Into(card.textVipBuildLimitCountDown));
    // One element fills two fields here, the progress bar itself and objMain2. `limit` is const,
    // so the modifiers go on a copy.
    return Row(Icon("crown", 72),
               Element(limit)
                   .Grow()
                   .Anchored(Align::kAuto, Align::kCenter)
                   .Into(card.imageVipBuildLimitProgress)
                   .Into(card.objMain2),
               Label("festival_vip_late").FontSize(34).Grow().Into(card.objMain3).Into(card.textColors),
               Label().FontSize(34).Into(card.textVipCountDown).Into(card.textColors))
        .Into(card.objVip);
}

// Runs on the column's node while it is being prepared. The Progress component has to be there
// before the bars and texts are built, as they are stored in its fields.
void BuildProgress(Node& node) {
    using Progress = FestivalContentOrderItemProgress;
    auto& progress = node.Add<Progress>();
    // Uses the same table as the bar's logic, so the stars stand at 30, 60 and 90 percent of the
    // width. Only three are made below, since the fourth stage ends where the bar does.
    const auto milestone = [](int stage) { return Icon("star", 44).Pinned(Progress::ProgressByStage.at(stage), 0); };
    // The front bar leaves its track to the one behind.
    const Element front = ProgressBar(kGreen, Outlined().Into(progress.textProgress)).With([](Node& bar) {
        bar.Get<Slider>()->track = {.top = kClear, .bottom = kClear};
    });
    Build(
        node,
        Stack(ProgressBar(kIndigo).Into(progress.imageProgressBak), Element(front).Into(progress.imageProgress),
              Each(3, milestone))
            .Margin({0, 10, 0, 0}),
        Row(Label().FontSize(34).Into(progress.textStage), Spacer(), Label().FontSize(34).Into(progress.textCountDown))
            .Into(progress.objRunning));
}

// Lists the parts for the different states of an order one after another: progress, accept, build
// with cancel, skips and claim. Nothing here chooses between them; the fields filled by Into let
// the card switch them.
Element Actions(Rules& rules, OrderCard& card) {
    const auto button = [&card](Tone tone, const char* icon, const char* label, auto action) {
        // The qualifier is needed because merrodale has a Button class of its own. `action` is
        // kept by value, since a tap comes long after this lambda's arguments are gone.
        return kit::Button(tone, Icon(icon, 68), label).OnTap([&card, action] { (card.*action)(); });
    };
    // `button` is captured by value because this may run after Actions has returned; the card is a
    // component on the node above and can be held by reference.
    const auto build = [&card, button](Node& node) {
        auto& step = node.Add<FestivalContentOrderItemButtonBuild>();
        Build(node, Card(kLilac, Label().Into(step.textPrice)),
              Row(button(kRed, "close", "festival_cancel", &OrderCard::OnCancelOrder)
                      .Named("CancelOrder")
                      .Into(card.objButtonCancel),
                  button(kGreen, "hammer", "festival_build", &OrderCard::OnBuild)
                      .Named("Build")
                      .Grow()
                      .Into(step.button)));
    };
    const Element skips = Row(
        AdvertButton(rules, [&card] { card.OnSpeedUp(); }).Named("SkipByAdvert").Grow().Into(card.buttonAdTicket),
        DiamondButton(rules, [&card] { card.OnDiamondSpeedUp(); }).Named("FinishNow").Grow().Into(card.buttonDiamond));
    return Element().Holding(
        Column().Gap(8).Prepared(BuildProgress).Into(card.itemProgress),
        button(kGreen, "check", "festival_accept", &OrderCard::OnAccept).Named("Accept").Into(card.objButtonAccept),
        Column().Prepared(build).Into(card.itemButtonBuild), Element(skips).Into(card.objSkips),
        button(kGreen, "gift", "festival_claim", &OrderCard::OnSendReward).Named("Claim").Into(card.objButtonComplete));
}

void BuildCard(Node& node, Rules& rules) {
    Channels& channels = rules.Get<Channels>();
    auto& card = node.Add<OrderCard>(OrderCard::Links{
        rules.Get<FestivalOrderSo>(), rules.Get<GlobalConfigDataManager>(), rules.Get<RewardSendSo>(),
        rules.Get<GuideSo>(), channels.uiShowSE, channels.confirmCancelOrderSE, channels.festivalOrderCancelSE});
    // The Panel is looked up, not added, so it must already be on the node when the card is built.
    card.imageBackground = node.Get<Panel>();
    Build(node, Client(card), Terms(card), Rewards(card), VipTimers(card), Actions(rules, card));
}

Element Stock(FestivalContentOrder& tab) {
    const auto amount = [](Text*& text) { return Label().FontSize(34).Grow().Into(text); };
    return Row(Well(Row(amount(tab.textWeedProductCapacity), amount(tab.textWeedCakeCapacity),
                        amount(tab.textWeedWineCapacity))
                        .Gap(6))
                   .Padding({10, 0})
                   .Grow(),
               IconButton(kGreen, "plus").Named("MoreCapacity").OnTap([&tab] { tab.OpenMoreCapacity(); }),
               IconButton(kBlue, "question").Named("StockTip").Into(tab.tipPos).OnTap([&tab] {
                   tab.ShowFestivalProductTip();
               }))
        .Gap(12);
}

Element OfferChooser(Rules& rules, FestivalContentOrder& tab) {
    // Offers count from 0 in the code and from 1 in the names: offer 0 has the tab Client1 and the
    // card Offer1.
    const auto client = [&tab](int offer) {
        return Tab(Icon({}, 120).Into(tab.toggleIcons))
            .Named(Format("Client{0}", offer + 1))
            .Height(140)
            .Into(tab.toggleOrders);
    };
    const auto arrow = [](const char* icon) {
        return IconButton(kBlue, icon).Anchored(Align::kCenter, Align::kCenter);
    };
    return Column(
        Row(arrow("chevron_left").Named("Previous").Into(tab.togglePagePrev).OnTap([&tab] { tab.OnTogglePagePrev(); }),
            Tabs(Each(FestivalOrderSo::kOfferCount, client)).Grow(),
            arrow("chevron_right").Named("Next").Into(tab.togglePageNext).OnTap([&tab] { tab.OnTogglePageNext(); })),
        AdvertButton(rules, [&tab] { tab.OnRefreshOrders(); }).Named("NewOffers").Into(tab.buttonAdTicket));
}

void BuildTab(Node& node, Rules& rules) {
    Channels& channels = rules.Get<Channels>();
    auto& tab = node.Add<FestivalContentOrder>(rules.Get<FestivalOrderSo>(), rules.Get<ManagerSo>(), channels.uiShowSE,
                                               channels.showTipsSE);
    const auto card = [&](int offer) {
        return Card(kWhite)
            .Gap(18)
            .Named(Format("Offer{0}", offer + 1))
            .Prepared([&rules](Node& root) { BuildCard(root, rules); })
            .Into(tab.festivalContentOrderItems);
    };
    Build(node, Stock(tab), Scroll(Column(Each(FestivalOrderSo::kOfferCount, card))),
          OfferChooser(rules, tab).Into(tab.objToggleOrders));

    Listen(channels.intervalVoidSo, tab, &FestivalContentOrder::OnRefresh);
    Listen(channels.festivalOrderUpdatedSE, tab, &FestivalContentOrder::OnOrderUpdated);
    // The cards hold this same channel, so a cancellation can reach the tab without a card knowing
    // of it. It leads to the method that the NewOffers button calls.
    Listen(channels.festivalOrderCancelSE, tab, &FestivalContentOrder::OnRefreshOrders);
    // A workshop manager's new level does away with offers that are not accepted.
    Listen(channels.managerLevelUpSE, tab, &FestivalContentOrder::OnOrderUpdated);
}

}  // namespace

Element FestivalOrdersTab(Rules& rules) {
    // `rules` is held by reference until the element is built, so it has to outlive that.
    return Column().Named("FestivalOrders").Grow().Prepared([&rules](Node& node) { BuildTab(node, rules); });
}

}  // namespace merrodale
