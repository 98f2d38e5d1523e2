#pragma once

#include <optional>

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace merrodale {

/// Slides in from one side while fading in.
class HorizontallyShow : public Component {
public:
    explicit HorizontallyShow(bool isRight = true) : isRight(isRight) {}

    void OnEnable() override;
    void OnDisable() override { sequence.Kill(); }

private:
    bool isRight;
    std::optional<Vec3> originAnchoredPosition;
    Tween sequence;
};

}  // namespace merrodale
