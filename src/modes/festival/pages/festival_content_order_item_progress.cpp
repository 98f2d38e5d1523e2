/*
 * Draws an order's progress as two bars, a percentage and, while it builds, a stage number with a
 * countdown. Initialize has to hand over the order before OnRefresh, SetAsCompleted or InProgress
 * reads it.
 */
#include "modes/festival/pages/festival_content_order_item_progress.h"

#include <algorithm>

#include "engine/core/numbers.h"
#include "engine/scene/node.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "infrastructure/helpers/helper.h"
#include "modes/festival/festival_order_object.h"

namespace merrodale {

void FestivalContentOrderItemProgress::OnRefresh(int targetStage) {
    const FestivalContentOrderObject& order = *festivalContentOrderObject;
    const float progress = order.GetCurrentProgress();
    // `at` throws for a stage outside 0 to 3.
    imageProgressBak->value = ProgressByStage.at(targetStage);
    imageProgress->value = progress;
    textProgress->SetText(Format("{0}%", RoundHalfEven(progress * 100, 2)));

    objRunning->SetActive(order.IsBuilding());
    if (!order.IsBuilding()) return;
    // Finds the first stage whose end is not below the progress: 0.45 passes 0.3 and stops at 0.6,
    // index 1, shown as 2.
    const auto stage = std::ranges::lower_bound(ProgressByStage, progress) - ProgressByStage.begin();
    textStage->SetText(Translate("festival_tip_30", stage + 1));
    textCountDown->SetText(Translate("festival_tip_23", Helper::CreateCountDownFormat(order.BuildCountDown)));
}

// Leaves the front bar and the texts as the last OnRefresh set them.
void FestivalContentOrderItemProgress::SetAsInactive() {
    imageProgressBak->value = 0;
}

void FestivalContentOrderItemProgress::SetAsCompleted() {
    OnRefresh(FestivalContentOrderObject::kStageCount - 1);
}

bool FestivalContentOrderItemProgress::InProgress() const {
    return festivalContentOrderObject->GetCurrentProgress() > 0;
}

}  // namespace merrodale
