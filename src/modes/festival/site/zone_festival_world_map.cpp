/*
 * Draws the festival scenery from the stage of the site and the progress of the latest accepted
 * order. Each refresh runs in three parts: the stage objects, the sign on the building site, and
 * the themed piece with its carpet. The piece is loaded asynchronously, so currentProcessIndex and
 * isLoading record which kind is in place and whether a load is under way. When a load succeeds,
 * the last part runs again to show the right step.
 */
#include "modes/festival/site/zone_festival_world_map.h"

#include <algorithm>

#include "engine/scene/engine.h"
#include "engine/scene/scene_manager.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "infrastructure/helpers/helper.h"
#include "modes/festival/festival_data.h"
#include "modes/festival/festival_order_so.h"
#include "modes/festival/festival_stage_so.h"
#include "ui/effects/tween_move.h"

namespace merrodale {

// Counts the step starts that progress has reached. A value equal to a start belongs to the new
// step: 0.29 gives 0, 0.3 gives 1, 0.75 gives 2, and only 1.0 or more gives 4.
int ZoneFestivalWorldMap::GetProcessIndex(float progress) {
    constexpr std::array kStepStarts{0.3f, 0.6f, 0.9f, 1.0f};
    return static_cast<int>(std::ranges::upper_bound(kStepStarts, progress) - kStepStarts.begin());
}

std::string ZoneFestivalWorldMap::PieceKey(FESTIVAL_ORDER_TYPE type) {
    return Format("Festival_{0}", ToInt(type) + 1);
}

void ZoneFestivalWorldMap::Interval() {
    FestivalStateChange();
    RefreshBuildProcess();
    FestivalProcessChange();
}

void ZoneFestivalWorldMap::FestivalStateChange() {
    const FestivalStageStateObject& site = festivalStageSo.Site();
    // A stage value of 3 makes object 2 the newest: objects 0 to 2 show during building, but
    // object 2 alone once the stage is done. The lower bound keeps object 0 in view at stage 0.
    const int newest = std::max(ToInt(site.stage) - 1, 0);
    for (int object = 0; object < std::ssize(stageObject); ++object)
        stageObject[object]->SetActive(site.IsStageDone() ? object == newest : object <= newest);
    buildObject->SetActive(!site.IsStageDone());
}

void ZoneFestivalWorldMap::RefreshBuildProcess() {
    const FestivalStageStateObject& site = festivalStageSo.Site();
    if (festivalStageSo.IsWaitingForWeed()) {
        SetBuildImage(festivalStageSo.CanBuild() ? Sign::kReady : Sign::kShort);
        buildSliderText->SetText("BUILD\r\n" + Helper::CreatePriceString(festivalOrderSo.GetWeedProductIconId(),
                                                                         festivalOrderSo.GetStock().WeedProduct,
                                                                         FestivalStageSo::WeedProductNeed(site.stage)));
    } else if (festivalStageSo.CanComplete()) {
        SetBuildImage(Sign::kFinished);
        buildSliderText->SetText("COMPLETE");
    } else if (festivalStageSo.IsBuilding()) {
        SetBuildImage(Sign::kBuilding);
        // The cast cuts the fraction off, so 0.996 reads 99% and 100% appears only when the
        // process is complete.
        buildSliderText->SetText(Format("BUILDING....\r\n{0}%", static_cast<int>(site.GetBuildingProcess() * 100)));
    }
}

void ZoneFestivalWorldMap::SetBuildImage(Sign sign) {
    // The sign's value is the index into buildTexture, so the two lists must keep the same order.
    buildImage->SetSprite(buildTexture[static_cast<int>(sign)]);
    if (sign == Sign::kReady) {
        buildMove->Play();
    } else {
        buildMove->Stop();
    }
}

void ZoneFestivalWorldMap::FestivalProcessChange() {
    // A refresh during a load changes nothing here. LoadAssets calls this method again after a
    // successful load, and an order that has changed or gone in the meantime is dealt with then.
    if (isLoading) return;
    const auto order = festivalOrderSo.GetLatestAcceptFestivalContentOrderObject();
    if (!order || !festivalStageSo.Site().IsStageDone()) {
        ReleaseCurrent();
        ShowDefaultCarpet(true, 0);
        return;
    }

    const FESTIVAL_ORDER_TYPE type = order->FestivalOrderObject.Type;
    if (ToInt(type) != currentProcessIndex) {
        ReleaseCurrent();
        ShowDefaultCarpet(true, ToInt(type));
        LoadAssets(type);
        return;
    }

    // Here just one step is visible at a time, unlike the manager's decorations, which add up.
    const int shown = GetProcessIndex(order->GetCurrentProgress());
    for (int step = 0; step < piece->ChildCount(); ++step)
        piece->Child(step).SetActive(step == shown);
    piece->SetActive(true);
    // The last step brings a floor of its own.
    ShowDefaultCarpet(shown + 1 < piece->ChildCount(), ToInt(type));
}

void ZoneFestivalWorldMap::ShowDefaultCarpet(bool show, int index) {
    for (int carpet = 0; carpet < carpets->ChildCount(); ++carpet)
        carpets->Child(carpet).SetActive(show && carpet == index);
}

// The piece handle is left as it is. It is not read while currentProcessIndex is kNoPiece, and a
// new load sets it before the index.
void ZoneFestivalWorldMap::ReleaseCurrent() {
    currentProcessIndex = kNoPiece;
    processParent->DestroyChildren();
}

Task<> ZoneFestivalWorldMap::LoadAssets(FESTIVAL_ORDER_TYPE type) {
    isLoading = true;
    try {
        const auto load = GetEngine().Scenes().Instantiate(PieceKey(type), *processParent);
        piece = co_await load;
    } catch (const std::exception&) {
        piece = nullptr;
    }
    // Both this flag and the index must be set before the call below. With the flag still up that
    // call would return at once, and with the old index it would release the new piece and load it
    // again.
    isLoading = false;
    if (!piece) co_return;
    currentProcessIndex = ToInt(type);
    FestivalProcessChange();
}

}  // namespace merrodale
