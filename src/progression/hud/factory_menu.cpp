/*
 * Decides which entries of the factory view are visible and which carry a red dot. An interval
 * tick and a menu update both run CheckEntryActive and CheckRedPoints, which are virtual so that a
 * page can extend them; the tick also drives the icon shakes, the wake-up button and the order
 * badge. Enabling the page runs both paths, so nothing stays as it was when the page was last
 * shown.
 */
#include "progression/hud/factory_menu.h"

#include "engine/core/clock.h"
#include "engine/scene/node.h"
#include "factory/machines/machine_so.h"
#include "factory/vehicles/zone_vehicle_manager_so.h"
#include "infrastructure/global_data_manager.h"
#include "infrastructure/save/game_data.h"
#include "progression/hud/order_badge.h"
#include "progression/missions/task_system_so.h"
#include "progression/tutorial/guide_data.h"
#include "ui/widgets/icon_shake.h"

namespace merrodale {

void FactoryMenu::OnCreate() {
    // Collected once, so an IconShake added below this node later is not driven by OnInterval.
    iconShakes = GetNode().GetAllInChildren<IconShake>();
}

void FactoryMenu::OnEnable() {
    OnInterval(shared.hints.clock.Now());
    OnMenuUpdated();
}

void FactoryMenu::OnMenuUpdated() {
    CheckEntryActive();
    CheckRedPoints();
}

// The time goes unused here, but overriding pages receive it.
void FactoryMenu::OnInterval(std::int64_t) {
    for (IconShake* shake : iconShakes)
        shake->OnInterval();
    CheckEntryActive();
    CheckSetWakeUp();
    orderBadge->CheckOrderState();
    CheckRedPoints();
}

void FactoryMenu::CheckEntryActive() {
    const StorageDataSo& storage = shared.hints.globalData.StorageDataSo;
    const GuideData& guide = *storage.GuideData;
    for (Node* entry : {objShop, objMoneyUp, objFreeCamera, objTaskElement}) {
        entry->SetActive(guide.CanShowMenuMain);
    }
    // The task button also needs an available task, whereas objTaskElement above follows the
    // tutorial alone.
    objTask->SetActive(guide.CanShowMenuMain && !shared.taskSystemSo.GetAvailableTaskObject(1).empty());
    objVip->SetActive(guide.CanShowMenuMain && !storage.GameData->IsVip);
    objMachine->SetActive(guide.CanGuideMachine0);
    // The tutorial flag is not enough for orders: the first bagging machine must stand too.
    objOrder->SetActive(guide.CanGuideOrder2 && shared.hints.machineSo.IsBuilt(MACHINE_TYPE::BAGGING_1));
    objManager->SetActive(guide.CanGuideManager0);
}

void FactoryMenu::CheckRedPoints() {
    CheckSetTaskRedPoint();
    CheckSetManagerRedPoint();
    CheckSetMachineRedPoint();
    CheckSetShopRedPoint();
}

void FactoryMenu::CheckSetTaskRedPoint() {
    objTaskRedPoint->SetActive(shared.taskSystemSo.CanReceiveAny());
}

void FactoryMenu::CheckSetManagerRedPoint() {
    objManagerRedPoint->SetActive(shared.hints.ForManagers());
}

void FactoryMenu::CheckSetMachineRedPoint() {
    objMachineRedPoint->SetActive(shared.hints.ForMachines());
}

void FactoryMenu::CheckSetShopRedPoint() {
    objShopRedPoint->SetActive(shared.hints.ForShop());
}

void FactoryMenu::CheckSetWakeUp() {
    objWakeUp->SetActive(shared.zoneVehicleManagerSo.GetSleepVehicleType().has_value());
}

// The entry can still be visible just after VIP was gained, until the next check hides it. A click
// in that time removes the entry instead of opening the page.
void FactoryMenu::OpenVip() {
    if (shared.hints.globalData.StorageDataSo.GameData->IsVip) {
        objVip->SetActive(false);
        return;
    }
    shared.uiShowSe.Raise({UI_TYPE::VipInfo});
}

void FactoryMenu::OnWakeUp() const {
    using enum CAMERA_VIEW_TYPE;
    // Asks again instead of relying on the button being visible, since the vehicle may have woken
    // since the last check. With no sleeper, the camera stays where it is.
    const auto sleeper = shared.zoneVehicleManagerSo.GetSleepVehicleType();
    if (!sleeper) return;
    // Any sleeper other than A or J gets the view of K, so a new vehicle type that can sleep needs
    // its own case here.
    const CAMERA_VIEW_TYPE view = *sleeper == VEHICLE_TYPE::VEHICLE_A   ? WAKE_UP_VEHICLE_A
                                  : *sleeper == VEHICLE_TYPE::VEHICLE_J ? WAKE_UP_VEHICLE_J
                                                                        : WAKE_UP_VEHICLE_K;
    shared.cameraViewChangeSe.Raise({view});
}

}  // namespace merrodale
