/*
 * Builds the panels for the truck order and the festival order and lists them in the page. Each
 * goes through the same two steps: AddPanel creates the component on its own child node and
 * registers it, then Fill builds the widgets below that node. Into stores the widgets in the
 * panel's fields, which its Refresh relies on, so a panel must be filled before the page first
 * shows it. Taps and finished advert views call the panel's methods directly.
 */
#include "progression/orders/order_panels_layout.h"

#include "commerce/adverts/advert_button.h"
#include "commerce/adverts/button_ad_ticket.h"
#include "infrastructure/channels/channels.h"
#include "infrastructure/rules.h"
#include "progression/orders/carnival_order_panels.h"
#include "progression/orders/new_order.h"
#include "progression/orders/order.h"
#include "progression/orders/order_complete.h"
#include "progression/orders/order_queue.h"
#include "progression/orders/order_working.h"
#include "progression/orders/waiting_new_order.h"
#include "ui/kit/kit.h"
#include "ui/widgets/color_shake.h"
#include "ui/widgets/toggle_animation.h"

namespace merrodale {

using namespace kit;

namespace {

// Creates a panel and adds it to the list in which the page looks up states. The page holds a
// plain pointer, so the node must live as long as the page uses the list.
template <class PanelType>
PanelType& AddPanel(Node& column, Rules& rules, std::vector<OrderPanel*>& panels, const char* name) {
    Channels& channels = rules.Get<Channels>();
    // These values must follow the order of the members in OrderPanel::Links.
    auto& panel = column.AddChild(name).Add<PanelType>(
        OrderPanel::Links{rules.Get<OrderStateSo>(), rules.Get<GlobalDataManager>(), rules.Get<ZoneVehicleManagerSo>(),
                          rules.Get<RewardSendSo>(), rules.Get<EventLogManager>(), channels.uiShowSE,
                          channels.orderRefuseSE, channels.vehicleWakeUpSE, channels.balanceUpdatedSE});
    panels.push_back(&panel);
    return panel;
}

// Builds the panel's card at once, so references to the panel's fields need to last only for this
// call, while those in tap handlers must last as long as the widgets. The ColorShake on the plate
// is what OrderPanel::Flash searches for; without it there would be nothing to shake.
template <class... Children>
void Fill(OrderPanel& panel, Tone tone, const Children&... children) {
    Card(tone, children...)
        .Gap(16)
        .With([](Node& plate) { plate.Add<ColorShake>(*plate.Get<Panel>()); })
        .Build(panel.GetNode());
}

// The crown takes its size from the portrait: 90 for a portrait of 200. It has its own node in
// vipMark, so that it can be switched apart from the picture.
Element Portrait(OrderHeader& header, float size) {
    return Stack(Icon({}, size).Into(header.avatar),
                 Icon("crown", size * 0.45f).Pinned(0.95f, 0.1f).Into(header.vipMark));
}

Element OrderCard(Rules& rules, OrderValueAndReward*& slot) {
    // The component has to exist before the children, because they store their widgets in its
    // fields. That is why both are made inside Prepared, when the node is there, and why the
    // panel's pointer is set through slot.
    return Row().Content(Align::kAuto, Align::kStretch).Prepared([&rules, &slot](Node& node) {
        auto& card = node.Add<OrderValueAndReward>(rules.Get<GlobalConfigDataManager>());
        slot = &card;
        Build(node, Portrait(card.orderHeader, 200).Plated(kBlue).Padding({0, 0, 0, 8}),
              Well(Caption("order_wants"),
                   Row(Icon({}, 110).Into(card.imageOrderType), Title().Into(card.textOrderValue)).Gap(8))
                  .Width(290),
              Well(Caption("order_pays"),
                   Column(Heading().Into(card.textOrderCoin), Heading().Into(card.textOrderHireCard))
                       .Gap(0)
                       .Into(card.normalReward),
                   Row(Icon("chest", 110), "order_box").Gap(8).Into(card.boxReward),
                   Column(Heading().Into(card.textWeedCake), Heading().Into(card.textWeedLiquor))
                       .Gap(0)
                       .Into(card.carnivalReward))
                  .Grow());
    });
}

// Sets both fields of the progress bar, as RefreshSlider writes to the two together.
Element Progress(OrderProgressBar& progress) {
    return ProgressBar(kGreen, Outlined().Into(progress.textSlider)).Into(progress.slider).Grow();
}

Element CancelButton(const char* name, std::function<void()> cancel) {
    return kit::Button(kRed, "order_cancel").Named(name).OnTap(std::move(cancel));
}

void FillOffers(Rules& rules, NewOrder& panel) {
    // Called for each index in turn, so that the toggles enter headerToggles in the order of the
    // offers. NewOrder::OnCreate takes a toggle's position as the offer's index, and the portrait
    // uses the header at that same index. headers is an array, so its entries stay in place while
    // widgets are bound to them.
    const auto customer = [&panel](int index) {
        const auto swellsWhenChosen = [](Node& portrait) {
            // The animation follows the toggle of the tab around the portrait, so the portrait
            // must already be inside its tab when this runs.
            portrait.Add<ToggleAnimation>(*portrait.GetInParents<Toggle>());
        };
        // Names count from 1, so index 0 becomes Offer1.
        return Tab(Portrait(panel.headers.at(index), 104)
                       .Anchored(Align::kCenter, Align::kCenter)
                       .With(swellsWhenChosen))
            .Named(Format("Offer{0}", index + 1))
            .Height(140)
            .Into(panel.headerToggles);
    };
    // The answer row holds the buttons and the refused mark together, and RefreshOrder switches
    // them one by one. The minimum height of 116 holds whichever of them are visible.
    Fill(panel, kWhite, Heading("order_offers"),
         Row(IconButton(kBlue, "chevron_left").Named("PreviousOffer").Into(panel.objectLeft).OnTap([&panel] {
             panel.LeftChangeOrder();
         }),
             Tabs(Each(OrderData::kOfferCount, customer)).Grow(),
             IconButton(kBlue, "chevron_right").Named("NextOffer").Into(panel.objectRight).OnTap([&panel] {
                 panel.RightChangeOrder();
             })),
         OrderCard(rules, panel.orderValueAndReward),
         Row(kit::Button(kRed, "order_refuse").Named("Refuse").Into(panel.objectRejectedBtn).OnTap([&panel] {
             panel.RefuseOrder();
         }),
             kit::Button(kGreen, "order_accept").Named("Accept").Into(panel.objectAgreeBtn).OnTap([&panel] {
                 panel.AgreeOrder();
             }),
             AdvertButton(rules, [&panel] { panel.OnADShowOver(); }).Named("AcceptDoubled").Into(panel.ad),
             Pill(kRed, Heading("order_refused")).Into(panel.objectRejected))
             .Gap(14)
             .MinSize(0, 116));
}

// Each festival panel gets a button of its own, because carObject belongs to the panel and not to
// the page.
Element SleepingCar(CarnivalOrderPanel& panel) {
    return kit::Button(kOrange, Icon("moon", 64), "order_big_asleep")
        .Named("WakeRunner")
        .Into(panel.carObject)
        .OnTap([&panel] { panel.OnClickCar(); });
}

// Shared by the offer, the working and the queued festival panels, which differ in the caption.
// The icon starts empty and is reached through orderTypeImage.
Element Need(CarnivalOrderNeedPanel& panel, const char* caption) {
    return Row(
        Icon("festival", 140), Body(caption).Grow(),
        Well(Row(Icon({}, 110).Into(panel.orderTypeImage), Title().Into(panel.orderCountText)).Gap(8)).Width(290));
}

}  // namespace

// Adds one panel for each of five states: WAITING_NEW, WAITING_AGREE, AGREE_WORKING, QUEUE_WAIT
// and COMPLETE. In any other state the page finds no panel and shows its card for no order.
void AddNormalOrderPanels(Node& column, Rules& rules, Order& page) {
    auto& waiting = AddPanel<WaitingNewOrder>(column, rules, page.normalPanels, "Waiting");
    Fill(waiting, kWhite, Picture("truck", 240), Heading().Into(waiting.textWaiting),
         Row(AdvertButton(rules, [&waiting] { waiting.ADGetNewOrder(); }).Named("CallByAdvert").Into(waiting.ad),
             kit::Button(kPurple, "order_tip_19", Icon("diamond", 60), Label().Into(waiting.textDiamondCount))
                 .Named("CallByDiamonds")
                 .Into(waiting.diamond)
                 .OnTap([&waiting] { waiting.DiamondGetNewOrder(); })));

    FillOffers(rules, AddPanel<NewOrder>(column, rules, page.normalPanels, "Offers"));

    // OrderWorking derives from OrderQueue, so its order card and Cancel are the same as in the
    // queued panel; only the progress bar is added.
    auto& working = AddPanel<OrderWorking>(column, rules, page.normalPanels, "Working");
    Fill(working, kWhite, Heading("order_working"), OrderCard(rules, working.orderValueAndReward),
         Row(Progress(working.progress), CancelButton("CancelOrder", [&working] { working.Cancel(); })));

    auto& queued = AddPanel<OrderQueue>(column, rules, page.normalPanels, "Queued");
    Fill(queued, kWhite, Heading("order_queued"), OrderCard(rules, queued.orderValueAndReward),
         CancelButton("CancelOrder", [&queued] { queued.Cancel(); }));

    // Claim pays at once, while ClaimDoubled goes through OnADShowOver, which marks the order
    // first. Refresh hides the second button when no advert applies.
    auto& complete = AddPanel<OrderComplete>(column, rules, page.normalPanels, "Complete");
    Fill(complete, kWhite, Highlight("order_complete"), OrderCard(rules, complete.orderValueAndReward),
         Row(kit::Button(kGreen, "order_claim").Named("Claim").Width(320).OnTap([&complete] { complete.GetReward(); }),
             AdvertButton(rules, [&complete] { complete.OnADShowOver(); })
                 .Named("ClaimDoubled")
                 .Into(complete.buttonAdTicket)));
}

// Fills bigPanels, which the page searches with BigOrderState. The tone sets these cards apart
// from the white ones of the truck order.
void AddCarnivalOrderPanels(Node& column, Rules& rules, Order& page) {
    auto& waiting = AddPanel<CarnivalOrderWaitNew>(column, rules, page.bigPanels, "BigWaiting");
    Fill(waiting, kLilac, Row(Icon("clock", 110), Body().Into(waiting.textWaiting)), SleepingCar(waiting));

    auto& offer = AddPanel<NewCarnivalOrder>(column, rules, page.bigPanels, "BigOffer");
    Fill(offer, kLilac, Need(offer, "order_big_desc"),
         Row(SleepingCar(offer), kit::Button(kGreen, "order_accept").Named("AcceptBigOrder").Width(320).OnTap([&offer] {
             offer.AgreeOrder();
         })));

    auto& working = AddPanel<CarnivalOrderWorking>(column, rules, page.bigPanels, "BigWorking");
    Fill(working, kLilac, Need(working, "order_big_desc"),
         Row(Progress(working.progress), SleepingCar(working),
             CancelButton("CancelBigOrder", [&working] { working.CancelOrder(); })));

    auto& queued = AddPanel<QueueCarnivalOrder>(column, rules, page.bigPanels, "BigQueued");
    Fill(queued, kLilac, Need(queued, "order_big_queued"),
         Row(SleepingCar(queued), CancelButton("CancelBigOrder", [&queued] { queued.CancelOrder(); })));

    // No order card or cancel button here: besides the text, the sleeping car's button is the only
    // thing to tap.
    auto& full = AddPanel<CarnivalOrderFull>(column, rules, page.bigPanels, "BigFull");
    Fill(full, kLilac, Row(Icon("crate", 110), Body("order_big_full").Grow()), SleepingCar(full));
}

}  // namespace merrodale
