#include "infrastructure/channels/base_event_invoker.h"

namespace merrodale {

void ClickInvoker::OnStart() {}

void ClickInvoker::OnClick() {
    constexpr float kPause = 0.5f;
    if (!canOnClick) return;
    canOnClick = false;
    After(kPause, [this] { canOnClick = true; });
    Invoke();
}

}  // namespace merrodale
