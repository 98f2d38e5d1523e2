/*
 * Refreshes two kinds of vehicle card and carries out their purchases. Both share the speed and
 * load texts, the icon effect and the button check of VehicleCard. One kind sells levels and is
 * locked until a certain machine is built; the other shows its driver's state and, for one type,
 * sells further vehicles.
 */
#include "progression/upgrades/vehicle_cards.h"

#include "commerce/shop/button_coin_purchase.h"
#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/text.h"
#include "factory/machines/machine_data.h"
#include "factory/vehicles/vehicle_data.h"
#include "factory/vehicles/vehicle_so.h"
#include "infrastructure/analytics/event_log_manager.h"
#include "infrastructure/save/storage_data_so.h"
#include "progression/managers/manager_content_item.h"
#include "progression/tutorial/guide_so.h"

namespace merrodale {

using enum VEHICLE_TYPE;

namespace {

// Types not named here fall through to the clip machine. So VEHICLE_G waits for BAGGING_1, and
// VEHICLE_B for CLIP_1.
MACHINE_TYPE MachineNeededBy(VEHICLE_TYPE type) {
    if (type == VEHICLE_D || type == VEHICLE_G) return MACHINE_TYPE::BAGGING_1;
    if (type == VEHICLE_E || type == VEHICLE_H) return MACHINE_TYPE::BOTTLING_1;
    if (type == VEHICLE_F || type == VEHICLE_I) return MACHINE_TYPE::CIGARETTE_1;
    return MACHINE_TYPE::CLIP_1;
}

}  // namespace

bool VehicleCard::CanPurchase() const {
    return buttonCoinPurchase->CanPurchase();
}

// Hands back the info it has looked up, so that a caller needing more of it doesn't have to ask
// again.
VehicleInfo VehicleCard::RefreshFigures() {
    const VehicleInfo info = links.vehicleSo.GetVehicleInfo(Type);
    textSpeed->SetText(Translate("vehicle_tip_1", info.speed));
    textCapacity->SetText(Translate("vehicle_tip_2", info.capacity, info.maxCapacity));
    return info;
}

// The effect is identified by the enum name of the vehicle, while its position comes from the
// icon.
void VehicleCard::Celebrate() const {
    links.levelUpAnimationSE.Raise({EnumName(Type), Vec3(CanvasPositionOf(imageIcon->GetNode()), 0)});
}

void MachineContentVehicleItem::OnRefresh() {
    RefreshFigures();
    // Decides between lock and button, which are never shown together. The button still gets its
    // price while hidden.
    const bool isUsable = links.storage.MachineData->At(MachineNeededBy(Type)).IsBuilt;
    textLevel->SetText(Translate("plantation_tip_3", links.storage.VehicleData->At(Type).Level));
    imageIcon->grey = !isUsable;
    objLocked->SetActive(!isUsable);
    buttonCoinPurchase->SetActive(isUsable);
    buttonCoinPurchase->OnRefresh(links.vehicleSo.GetCurrentLevelUpCost(Type), links.vehicleSo.IsLevelFull(Type));
}

void MachineContentVehicleItem::OnLevelUp() {
    // Logged before the level changes.
    links.eventLog.EventLog(Format("car_{0}_level_up", Type));
    links.vehicleSo.LevelUp(Type);
    Celebrate();
}

void MachineContentVehicleProductItem::OnRefresh() {
    const VehicleInfo info = RefreshFigures();
    managerContentItem->OnRefresh();
    textAutomate->SetText(
        Translate("machine_tip_14", info.automate ? "<color=#04E814>ON</color>" : "<color=#EA0048>OFF</color>"));

    const std::vector<double>& prices = links.vehicleSo.VehicleQuantityLevelPrices();
    // The quantity owned is also the index of the next price: with 4 prices and 2 vehicles,
    // prices[2] is due. At 4 the fleet is full, and the price below becomes 0 instead of a read
    // past the end.
    const bool isFleetFull = info.quantity >= std::ssize(prices);
    // Only VEHICLE_A shows a count and a button; for other types both are filled in but stay
    // hidden.
    textQuantity->SetActive(Type == VEHICLE_A);
    textQuantity->SetText(Translate("plantation_tip_4", info.quantity, prices.size()));
    buttonCoinPurchase->SetActive(Type == VEHICLE_A);
    buttonCoinPurchase->OnRefresh(isFleetFull ? 0 : prices[info.quantity], isFleetFull);
}

void MachineContentVehicleProductItem::IncrQuantity() {
    links.vehicleSo.IncrVehicleQuantity(Type);
    Celebrate();
    // Comes last, so the guide check sees the new quantity.
    links.guideSo.CheckGuideMachine1();
}

}  // namespace merrodale
