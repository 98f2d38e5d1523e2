#include "modes/festival/site/zone_festival_manager.h"

#include <cmath>

#include "engine/core/random.h"
#include "factory/figures/figure_layout.h"
#include "factory/guests/guest_anim.h"
#include "factory/guests/normal_guest_so.h"
#include "modes/festival/festival_data.h"
#include "modes/festival/festival_order_so.h"
#include "modes/festival/festival_stage_so.h"
#include "modes/festival/site/zone_festival_world_map.h"

namespace merrodale {

void ZoneFestivalManager::OnStart() {
    festivalOrderSo.Initialize();
    Interval();
}

void ZoneFestivalManager::Interval() {
    const auto order = festivalOrderSo.GetLatestAcceptFestivalContentOrderObject();
    const bool isHeld = order && festivalStageSo.Site().IsStageDone();
    processParentTrans->SetActive(isHeld);
    if (isHeld) {
        FestivalProcessChange(order->FestivalOrderObject.Type,
                              ZoneFestivalWorldMap::GetProcessIndex(order->GetCurrentProgress()));
    }
    map.Interval();
}

void ZoneFestivalManager::FestivalProcessChange(FESTIVAL_ORDER_TYPE type, int festivalProcess) {
    for (int step = 0; step < processParentTrans->ChildCount(); ++step)
        processParentTrans->Child(step).SetActive(step <= festivalProcess);
    for (int kind = 0; kind < std::ssize(danceFloors); ++kind) {
        trimmings[kind]->SetActive(kind == ToInt(type));
        danceFloors[kind]->SetActive(kind == ToInt(type));
        if (danceFloors[kind]->IsActiveInHierarchy()) CreateGuest(*danceFloors[kind]);
    }
}

void ZoneFestivalManager::CreateGuest(Node& slotParent) {
    // The guests' models are chosen a little after the scene starts.
    if (normalGuestSo.GetTemplateCount() == 0) return;
    for (Node* slot : slotParent.Children()) {
        if (slot->ChildCount() > 0) continue;
        const int model = GetEngine().GetRandom().IntBetween(0, normalGuestSo.GetTemplateCount() - 1);
        Node& guest = AddFigure(*slot, "Dancer", normalGuestSo.GetNormalOrderTemplate(model));
        const Vec3 toMiddle = -slot->LocalPosition();
        guest.SetLocalEuler({0, glm::degrees(std::atan2(toMiddle.x, toMiddle.z)), 0});
        auto& anim = guest.Add<GuestAnim>();
        anim.Initialize();
        anim.PlayDanceAnim();
    }
}

bool ZoneFestivalManager::CheckOrderTip() const {
    if (festivalStageSo.Site().IsStageDone()) return festivalOrderSo.CheckOrderTip();
    return festivalStageSo.CanBuild() || festivalStageSo.CanComplete();
}

}  // namespace merrodale
