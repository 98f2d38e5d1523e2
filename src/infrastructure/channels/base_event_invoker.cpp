#include "infrastructure/channels/base_event_invoker.h"

#include "engine/scene/node.h"
#include "ui/kit/button_click.h"

namespace merrodale {

void ClickInvoker::OnStart() {
    if (auto* button = GetNode().Get<ButtonClick>()) button->AddListener([this] { OnClick(); });
}

void ClickInvoker::OnClick() {
    constexpr float kPause = 0.5f;
    if (!canOnClick) return;
    canOnClick = false;
    After(kPause, [this] { canOnClick = true; });
    Invoke();
}

}  // namespace merrodale
