#pragma once

#include <optional>

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace merrodale {

/// Jabs to and fro, as a pointing finger.
class GameEffectFinger : public Component {
public:
    explicit GameEffectFinger(Vec3 offsetPosition = {0, -45, 0}) : offsetPosition(offsetPosition) {}

    void OnEnable() override;
    void OnDisable() override { sequenceFinger.Kill(); }

private:
    Vec3 offsetPosition;
    std::optional<Vec3> startPosition;
    Tween sequenceFinger;
};

}  // namespace merrodale
