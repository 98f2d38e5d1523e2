/*
 * Turns a click on the node into a request to open one of the festival's two pages. The listeners
 * are attached at start, and both kinds of trigger end in OnClick.
 */
#include "modes/festival/festival_invoker.h"

#include "engine/scene/node.h"
#include "modes/festival/festival_data.h"
#include "modes/festival/festival_stage_so.h"
#include "ui/kit/button_click.h"
#include "ui/widgets/click_trigger.h"

namespace merrodale {

namespace {

constexpr float kSecondsBetweenClicks = 0.5f;

}  // namespace

void FestivalInvoker::OnStart() {
    if (auto* button = GetNode().Get<ButtonClick>()) button->AddListener([this] { OnClick(); });
    if (auto* trigger = GetNode().Get<ClickTrigger>()) trigger->OnClick.Subscribe(*this, [this] { OnClick(); });
    festivalStageSo.CheckAndSetStage();
}

void FestivalInvoker::OnClick() {
    if (!canOnClick) return;
    // The pause begins before the availability check, so a click that opens nothing also blocks
    // the next half second.
    canOnClick = false;
    After(kSecondsBetweenClicks, [this] { canOnClick = true; });
    if (!festivalStageSo.IsAvailable()) return;
    uiShowSe.Raise({festivalStageSo.Site().IsStageDone() ? UI_TYPE::Festival : UI_TYPE::FestivalStage});
}

}  // namespace merrodale
