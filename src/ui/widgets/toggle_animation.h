#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace merrodale {

class Toggle;

/// Swells while its toggle is on.
class ToggleAnimation : public Component {
public:
    explicit ToggleAnimation(Toggle& toggle) : toggle(toggle) {}

    void OnStart() override;

private:
    Toggle& toggle;
    Tween tween;
};

}  // namespace merrodale
