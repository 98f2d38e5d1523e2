/*
 * Drives the catalogue page with its machine tab and vehicle tab. OnEnable takes the tab or
 * vehicle asked for from the dialog, sets the tabs and lists, refreshes once and then scrolls if a
 * vehicle was named. OnRefresh is the single place that brings tabs, cards and red dots up to
 * date, and both tab toggles lead to it.
 */
#include "progression/upgrades/machine.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/scene/node.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/toggle.h"
#include "progression/managers/manager_content_item.h"
#include "progression/tutorial/guide_so.h"
#include "progression/upgrades/machine_content_area_item.h"
#include "progression/upgrades/vehicle_cards.h"
#include "ui/pages/dialog_show.h"
#include "ui/sound/audio_manager.h"
#include "ui/widgets/color_shake.h"

namespace merrodale {

using enum UI_SUB_TYPE;

namespace {

constexpr char audioClipOpen[] = "open";
constexpr float kScrollSpeed = 2000;
constexpr float kShortestScroll = 0.5f;

}  // namespace

void Machine::OnCreate() {
    for (Toggle* tab : {toggleTabArea, toggleTabVehicle}) {
        tab->AddListener([this](bool) { OnRefresh(); });
    }
}

void Machine::OnEnable() {
    guideSo.FinishStep(GUIDE_STEP::STEP_MACHINE_0);
    AudioManager::ActionSfxPlayer(GetEngine(), audioClipOpen);

    // The request is taken and cleared in one go, so the next opening does not jump to the same
    // vehicle again.
    const UI_SUB_TYPE target = std::exchange(dialogShow->UISubType, NULL_);
    // No notification, because the listeners would run OnRefresh here and it follows below anyway.
    if (target != NULL_) (target == MACHINE_TAB_MACHINE ? toggleTabArea : toggleTabVehicle)->SetOnWithoutNotify(true);
    if (target == MACHINE_TAB_MACHINE) machineContentArea->SetOffset(0);
    machineContentVehicle->SetOffset(0);
    OnRefresh();
    if (target >= MACHINE_TAB_VEHICLE_A && target <= MACHINE_TAB_VEHICLE_J) {
        // The distance from the first vehicle sub-type is the index of the card, so the third
        // sub-type opens index 2. The cards must therefore stand in sub-type order.
        ScrollTo(*machineContentVehicleItems.at(ToInt(target) - ToInt(MACHINE_TAB_VEHICLE_A)));
    }
}

void Machine::OnRefresh() {
    machineContentArea->SetActive(toggleTabArea->IsOn());
    machineContentVehicle->SetActive(toggleTabVehicle->IsOn());
    for (MachineContentAreaItem* card : machineContentAreaItems)
        card->OnRefresh();
    for (ManagerContentItem* card : managerDriverContent)
        card->OnRefresh();
    for (VehicleCard* card : machineContentVehicleItems)
        card->OnRefresh();
    // The dots are read after the cards are refreshed, those of the hidden tab included, since its
    // dot shows as well.
    redPointContentArea->SetActive(std::ranges::any_of(machineContentAreaItems, &MachineContentAreaItem::CanPurchase));
    redPointContentVehicle->SetActive(std::ranges::any_of(machineContentVehicleItems, &VehicleCard::CanPurchase));
}

void Machine::OnMachineBuilt() const {
    dialogShow->OnClose();
}

void Machine::ScrollTo(VehicleCard& card) {
    ScrollView& list = *machineContentVehicle;
    const float offset = list.OffsetOf(card.GetNode());
    // The time grows with the distance but has a floor: an offset of 3000 takes 1.5, while 600
    // would take 0.3 and is raised to 0.5. The tween is kept so that OnDisable can kill it.
    scrolling =
        Tween::Value(list, 0.0f, offset, std::max(offset / kScrollSpeed, kShortestScroll), [&list](float value) {
            list.SetOffset(value);
        }).OnComplete([&card] { card.GetNode().GetInChildren<ColorShake>()->Shake(); });
}

}  // namespace merrodale
