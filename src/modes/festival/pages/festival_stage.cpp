/*
 * Refreshes the step cards and closes the dialog after a short delay.
 */
#include "modes/festival/pages/festival_stage.h"

#include "modes/festival/pages/festival_stage_item.h"
#include "ui/pages/dialog_show.h"

namespace merrodale {

namespace {

constexpr float kCloseDelay = 0.1f;

}  // namespace

void FestivalStage::OnRefresh() {
    for (FestivalStageItem* item : festivalStageItems)
        item->OnRefresh();
}

void FestivalStage::OnClose() {
    // Drops a close still pending, so repeated taps leave only the newest.
    CancelTimers();
    After(kCloseDelay, [this] {
        // The dialog may have closed by other means during the delay.
        if (dialogShow->IsOpen()) dialogShow->OnClose();
    });
}

}  // namespace merrodale
