#pragma once

#include "engine/core/channel.h"
#include "engine/widgets/pointer_handler.h"

namespace merrodale {

/// Makes something tappable without a button's feedback; in the world it needs a BoxCollider on or below its node. A
/// drag of the camera that starts on it does not count.
class ClickTrigger : public PointerHandler {
public:
    bool IsTappable() const override { return true; }
    void OnPointerUp(const PointerEvent& event) override {
        if (event.phase == PointerEvent::Phase::kUp && !event.dragged) OnClick.Raise();
    }

    Channel<> OnClick;
};

}  // namespace merrodale
