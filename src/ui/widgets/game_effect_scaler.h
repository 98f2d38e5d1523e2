#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace merrodale {

/// Pulses.
class GameEffectScaler : public Component {
public:
    explicit GameEffectScaler(float scaleRange = 0.3f, float duration = 0.5f)
        : scaleRange(scaleRange), duration(duration) {}

    void OnEnable() override;
    void OnDisable() override { sequence.Kill(); }

    /// Keeps it still from its next showing on.
    bool ForceStop = false;

private:
    float scaleRange;
    float duration;
    Tween sequence;
};

}  // namespace merrodale
