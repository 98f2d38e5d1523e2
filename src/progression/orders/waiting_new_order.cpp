#include "progression/orders/waiting_new_order.h"

#include "commerce/adverts/button_ad_ticket.h"
#include "engine/scene/node.h"
#include "engine/widgets/text.h"
#include "factory/orders/order_data.h"
#include "factory/orders/order_state_so.h"
#include "infrastructure/analytics/event_log_manager.h"
#include "infrastructure/global_data_manager.h"

namespace merrodale {

void WaitingNewOrder::Refresh() {
    ad->OnRefresh("order_refresh", Translate("order_tip_19"));
    diamond->SetActive(!links.orderStateSo.IsVip());
    textWaiting->SetText(Translate("order_tip_17", links.orderStateSo.GetWaitingNewNormalOrderTime()));
    needDiamond = links.orderStateSo.GetDiamondCount();
    textDiamondCount->SetText(NumberText(needDiamond));
}

bool WaitingNewOrder::IsWaiting() const {
    return links.globalData.StorageDataSo.OrderData->OrderState == state;
}

void WaitingNewOrder::ADGetNewOrder() {
    links.eventLog.EventLog("order_refresh");
    // The wait may have run out during the advert.
    if (IsWaiting()) links.orderStateSo.WatchADOrDiamondGetOrder();
}

void WaitingNewOrder::DiamondGetNewOrder() {
    links.eventLog.EventLog("order_refresh_diamond");
    if (!links.globalData.TryDecrDiamondAmount(needDiamond)) {
        links.uiShowSE.Raise({UI_TYPE::Shop, UI_SHOW_TYPE::ADD_SHOW, false, UI_SUB_TYPE::SHOP_DIAMOND});
        return;
    }
    links.balanceUpdatedSE.Raise();
    links.orderStateSo.WatchADOrDiamondGetOrder();
    // No page closes after this to save it, and a crash would give the diamonds back with the wait.
    links.globalData.StorageDataSo.SaveByTheFrameEnd();
}

}  // namespace merrodale
