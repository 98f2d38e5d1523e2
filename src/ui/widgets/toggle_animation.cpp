/*
 * Scales the node to 1.3 or back to 1 whenever the toggle reports its state, replacing a tween
 * still running.
 */
#include "ui/widgets/toggle_animation.h"

#include "engine/widgets/toggle.h"

namespace merrodale {

void ToggleAnimation::OnStart() {
    toggle.AddLook([this](bool isOn) {
        tween.Kill();
        tween = Tween::Scale(GetNode(), isOn ? 1.3f : 1, 0.1f);
    });
}

}  // namespace merrodale
