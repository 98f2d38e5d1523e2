/*
 * Shows one machine's card and handles its purchase. OnRefresh asks MachineSo whether the machine
 * can be built and shows either the button and description or the padlock and reason.
 */
#include "progression/upgrades/machine_content_area_item.h"

#include "commerce/shop/button_coin_purchase.h"
#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "factory/machines/machine_data_so.h"
#include "factory/machines/machine_so.h"
#include "infrastructure/config/global_config_data_manager.h"
#include "progression/upgrades/machine_art.h"

namespace merrodale {

void MachineContentAreaItem::OnRefresh() {
    const auto [canBuild, reason] = links.machineSo.CanBuild(type);
    buttonCoinPurchase->SetActive(canBuild);
    buttonCoinPurchase->OnRefresh(links.config.GetMachineDataSo().At(type).UnlockPrice, links.machineSo.IsBuilt(type));
    objLocked->SetActive(!canBuild);

    imageIcon->SetSprite(MachineSprite(links.machineSo, type));
    imageIcon->grey = !canBuild;
    textDesc->SetActive(canBuild);
    // The second value of the evolve level picks the description, while the picture above uses the
    // first.
    textDesc->SetText(
        Translate(Format("machine_desc_{0}_{1}", type, links.machineSo.GetMachineEvolveLevel(type).second)));
    textLockedDesc->SetActive(!canBuild);
    textLockedDesc->SetText(reason);
}

void MachineContentAreaItem::OnUnlock() {
    links.machineSo.UnlockArea(type);
    // UnlockArea may leave the machine unbuilt, and then neither the camera nor the zone should
    // react.
    if (!links.machineSo.IsBuilt(type)) return;
    // Camera views are numbered one above the machine types, so type 0 has view 1.
    links.cameraViewChangeSE.Raise(
        {static_cast<CAMERA_VIEW_TYPE>(ToInt(type) + 1), CAMERA_VIEW_MOVE_TYPE::MOVE_AND_CLOSE});
    links.zoneMachineUpdatedSE.Raise();
}

bool MachineContentAreaItem::CanPurchase() const {
    return buttonCoinPurchase->CanPurchase();
}

}  // namespace merrodale
