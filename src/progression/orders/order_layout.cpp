/*
 * Builds the order page and connects it to the game's channels. BuildOrder adds the Order
 * component first, because the elements store their widgets in its fields and their tap handlers
 * call it. The listeners are added last, once the page has been built and its fields can be used
 * by the handlers.
 */
#include "engine/scene/listener.h"
#include "factory/orders/order_state_so.h"
#include "infrastructure/channels/channels.h"
#include "infrastructure/rules.h"
#include "progression/orders/order.h"
#include "progression/orders/order_panels_layout.h"
#include "progression/progression_pages.h"
#include "ui/kit/kit.h"

namespace merrodale {

using namespace kit;

namespace {

Element Shelves(Order& page) {
    // Runs for products 0 to 2 in turn, so that both lists in the page get the order by which
    // RefreshShop indexes them.
    const auto stock = [&page](int product) {
        return Item(Icon(OrderStateSo::orderTypeAtlasAsset(product)), Label().Into(page.textBalances))
            .Into(page.orderTypeObjects);
    };
    return Card(
        kOrange,
        Row(Column(Heading("order_shelves"),
                   Row(Label().FontSize(32).Into(page.textTotalProduct), Label().FontSize(32).Into(page.textCapacity)),
                   Label().Into(page.textEstimated))
                .Gap(2)
                .Grow()
                .Content(Align::kStart, Align::kCenter),
            Each(3, stock))
            .Gap(12)
            .Margin({10, 0, 0, 0}),
        Well(Row(Icon("worker"),
                 Column(Label().FontSize(34).Into(page.textNormalInterval),
                        Label().FontSize(34).Into(page.textNormalBuyTime))
                     .Gap(0)
                     .Grow()
                     .Content(Align::kStart, Align::kCenter),
                 kit::Button(kGreen, "order_upgrade").Named("UpgradeGuests").Into(page.upgradeBtn).OnTap([&page] {
                     page.OnNormalGuestUpGrade();
                 })))
            .Into(page.normalGuestObject));
}

}  // namespace

void BuildOrder(Node& root, Rules& rules) {
    Channels& channels = rules.Get<Channels>();
    auto& page = root.Add<Order>(Order::Links{rules.Get<GlobalDataManager>(), rules.Get<GlobalConfigDataManager>(),
                                              rules.Get<NormalGuestSo>(), rules.Get<IncomeSo>(), channels.uiShowSE});
    // Only the card goes into objNoOrder, so the section's heading stays when a panel takes the
    // card's place.
    const Element truckOrder =
        Column(Section("order_truck"), Card(kWhite, Picture("truck", 240), Body("order_none")).Into(page.objNoOrder))
            .With([&](Node& column) { AddNormalOrderPanels(column, rules, page); });
    // Here the whole column is bigOrderArea, so hiding it takes the heading and all festival
    // panels with it.
    const Element festivalOrder = Column(Section("order_big")).Into(page.bigOrderArea).With([&](Node& column) {
        AddCarnivalOrderPanels(column, rules, page);
    });
    // RefreshShop hides this card for a player who is already VIP.
    const Element vip =
        Card(kPurple, Row(Icon("crown", 110), Label("order_vip_hint").Grow(), Icon("chevron_right", 48)))
            .Named("BecomeVip")
            .Into(page.vip)
            .OnTap([&channels] {
                channels.uiShowSE.Raise({UI_TYPE::VipInfo, UI_SHOW_TYPE::ADD_SHOW});
            });
    // The two orders share an inner column of their own, so that sibling index 0 or 1 in
    // CheckBigOrderState puts the festival before or after the truck. OnEnable reads the page's
    // sub type through the stored pointer.
    page.dialogShow =
        &FullPage(root, "order_page_title", Scroll(Column(Shelves(page), Column(truckOrder, festivalOrder), vip))).show;

    // The interval redraws the whole page. A change of state or of progress redraws just its own
    // order, and both can use one handler because it looks up the panel anew.
    Listen(channels.intervalVoidSo, page, &Order::OnRefresh);
    Listen(channels.normalOrderStateChangeSE, page, &Order::CheckNormalOrderState);
    Listen(channels.normalOrderProcessChangeSE, page, &Order::CheckNormalOrderState);
    Listen(channels.bigOrderStateChangeSE, page, &Order::CheckBigOrderState);
    Listen(channels.bigOrderProcessChangeSE, page, &Order::CheckBigOrderState);
}

}  // namespace merrodale
