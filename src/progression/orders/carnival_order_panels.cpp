/*
 * Fills the panels of the festival's order from the order state and passes the player's answers
 * back to it. Each Refresh override also calls its base, so the sleeping vehicle's sign is brought
 * up to date on every panel.
 */
#include "progression/orders/carnival_order_panels.h"

#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "factory/orders/order_data.h"
#include "factory/orders/order_state_so.h"
#include "factory/vehicles/zone_vehicle_manager_so.h"

namespace merrodale {

void CarnivalOrderPanel::Refresh() {
    carObject->SetActive(links.zoneVehicleManagerSo.IsSleeping(VEHICLE_TYPE::VEHICLE_K));
}

void CarnivalOrderPanel::OnClickCar() {
    // Hidden at once, without waiting for the vehicle; a later Refresh shows it again if the
    // vehicle still sleeps.
    carObject->SetActive(false);
    links.vehicleWakeUpSE.Raise(VEHICLE_TYPE::VEHICLE_K);
}

void CarnivalOrderWaitNew::Refresh() {
    CarnivalOrderPanel::Refresh();
    textWaiting->SetText(Translate("order_tip_31", links.orderStateSo.GetWaitingBigOrderTime()));
}

void CarnivalOrderNeedPanel::Refresh() {
    CarnivalOrderPanel::Refresh();
    // Reads the current order directly, so these panels may be refreshed only while there is one.
    orderCountText->SetText(NumberText(links.orderStateSo.GetCurrentBigOrder()->NeedWeedCount));
    orderTypeImage->SetSprite(OrderStateSo::orderTypeAtlasAsset(links.orderStateSo.GetBigOrderWeedType()));
}

void CarnivalOrderNeedPanel::CancelOrder() {
    links.orderStateSo.CancelBigOrder();
}

void NewCarnivalOrder::AgreeOrder() {
    links.orderStateSo.AgreeBigOrder();
}

void QueueCarnivalOrder::Refresh() {
    links.orderStateSo.GetCurrentBigOrderSlider();
    CarnivalOrderNeedPanel::Refresh();
}

void CarnivalOrderWorking::Refresh() {
    CarnivalOrderNeedPanel::Refresh();
    progress.RefreshSlider(links.orderStateSo.BigOrderProcess);
}

}  // namespace merrodale
