/*
 * Joins both click sources of a node to one OnClick, which calls Invoke and drops further clicks
 * until the pause ends.
 */
#include "infrastructure/channels/base_event_invoker.h"

#include "engine/scene/node.h"
#include "ui/kit/button_click.h"
#include "ui/widgets/click_trigger.h"

namespace merrodale {

void ClickInvoker::OnStart() {
    if (auto* button = GetNode().Get<ButtonClick>()) button->AddListener([this] { OnClick(); });
    if (auto* trigger = GetNode().Get<ClickTrigger>()) trigger->OnClick.Subscribe(*this, [this] { OnClick(); });
}

void ClickInvoker::OnClick() {
    constexpr float kPause = 0.5f;
    if (!canOnClick) return;
    // Closed before Invoke, so a click made from inside it is dropped.
    canOnClick = false;
    After(kPause, [this] { ResetOnClick(); });
    Invoke();
}

}  // namespace merrodale
