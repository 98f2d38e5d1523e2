/*
 * Ties the order decorations to the latest accepted order, which counts only once the site's stage
 * is done. Until then, or without an order, their parent node is switched off and they are left
 * untouched. Each refresh ends by refreshing the world map, whatever the state of the order.
 */
#include "modes/festival/site/zone_festival_manager.h"

#include "engine/scene/node.h"
#include "factory/guests/dancers.h"
#include "modes/festival/festival_data.h"
#include "modes/festival/festival_order_so.h"
#include "modes/festival/festival_stage_so.h"
#include "modes/festival/site/zone_festival_world_map.h"

namespace merrodale {

void ZoneFestivalManager::OnStart() {
    // Comes before the first refresh, which already asks these rules for the latest order.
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
    // Steps add up: progress 0.65 gives index 2, so children 0, 1 and 2 are on.
    for (int step = 0; step < processParentTrans->ChildCount(); ++step)
        processParentTrans->Child(step).SetActive(step <= festivalProcess);
    for (int kind = 0; kind < std::ssize(danceFloors); ++kind) {
        trimmings[kind]->SetActive(kind == ToInt(type));
        danceFloors[kind]->SetActive(kind == ToInt(type));
        // Asked after the steps are switched, because a floor beneath a hidden parent is not
        // active in the hierarchy and gets no dancers.
        if (danceFloors[kind]->IsActiveInHierarchy()) FillWithDancers(*danceFloors[kind], normalGuestSo);
    }
}

bool ZoneFestivalManager::CheckOrderTip() const {
    if (festivalStageSo.Site().IsStageDone()) return festivalOrderSo.CheckOrderTip();
    return festivalStageSo.CanBuild() || festivalStageSo.CanComplete();
}

}  // namespace merrodale
