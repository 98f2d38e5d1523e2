/*
 * Shows one step of the site as waiting, building, ready to complete or done. OnRefresh works the
 * state out anew from the site's stage, switches the widgets and then calls ShowNeed or ShowBuild
 * for the texts, so nothing has to be remembered between calls.
 */
#include "modes/festival/pages/festival_stage_item.h"

#include "commerce/adverts/button_ad_ticket.h"
#include "engine/core/numbers.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "infrastructure/helpers/helper.h"
#include "infrastructure/helpers/text_icons.h"
#include "modes/festival/festival_data.h"
#include "modes/festival/festival_order_so.h"
#include "modes/festival/festival_stage_so.h"

namespace merrodale {

void FestivalStageItem::OnCreate() {
    buttonAdTicket->OnRefresh("carnival_stage", Translate("festival_tip_10"));
}

void FestivalStageItem::OnRefresh() {
    // A step waits at its own stage and builds at the next.
    const int stagesPast = ToInt(festivalStageSo.Site().stage) - ToInt(festivalStage);
    // For the STAGE_1 card, a site at STAGE_1 gives 0 and at STAGE_2 gives 1. This needs
    // neighbouring stages to have consecutive numbers.
    const bool isWaiting = stagesPast == 0;
    const bool isBuilding = stagesPast == 1;
    const bool isDone = stagesPast > 1;
    // Once CanComplete holds, the countdown and the advert give way to the complete button.
    const bool isCounting = isBuilding && !festivalStageSo.CanComplete();

    // A negative difference means the step is not reached yet. The page calls OnRefresh from
    // outside, so a hidden card can come back.
    SetActive(stagesPast >= 0);
    objIconCompleted->SetActive(isDone);
    textDesc->SetActive(!isDone);
    progressBuild->SetActive(!isDone);
    objWaiting->SetActive(isWaiting);
    textBuildCountDown->SetActive(isCounting);
    buttonAdTicket->SetActive(isCounting);
    buttonComplete->SetActive(isBuilding && !isCounting);
    if (isWaiting) ShowNeed();
    if (isBuilding) ShowBuild();

    SetProgressBuild(festivalStageSo.Site().GetBuildingProcess());
}

void FestivalStageItem::SetProgressBuild(float fill) {
    progressBuild->value = fill;
    textProgressBuild->SetText(Format("{0}%", RoundHalfEven(fill * 100, 2)));
}

void FestivalStageItem::ShowNeed() {
    const int icon = festivalOrderSo.GetWeedProductIconId();
    const int weedProductNeed = FestivalStageSo::WeedProductNeed(festivalStage);
    textDesc->SetText(Translate("festival_tip_12", Format("{0}{1}", weedProductNeed, SpriteTag(icon))));
    textPrice->SetText(Helper::CreatePriceString(icon, festivalOrderSo.GetStock().WeedProduct, weedProductNeed));
    buttonBuild->SetInteractable(festivalStageSo.CanBuild());
}

void FestivalStageItem::ShowBuild() {
    textDesc->SetText(Translate("festival_tip_13"));
    textBuildCountDown->SetText(SpriteTag(kClockIcon) + " " +
                                Helper::CreateCountDownFormat(festivalStageSo.Site().BuildCountDown));
}

}  // namespace merrodale
