#pragma once

#include <optional>

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace merrodale {

/// Moves its node over and over, as a builder bobs at his work.
class TweenMove : public Component {
public:
    struct Settings {
        Vec3 target{0};
        float during = 1;
        Curve cur = Ease::InOutSine;
        LoopType loopType = LoopType::Yoyo;
        int loop = Tween::kForever;
        bool isLocal = true;
        bool playOnCreate = true;
    };

    explicit TweenMove(Settings settings) : settings(std::move(settings)) {}

    void OnCreate() override;
    /// Does nothing while it is moving.
    void Play();
    /// Puts the node back where it began.
    void Stop();

private:
    Settings settings;
    Tween tween;
    std::optional<Vec3> beginLocalPos;
};

}  // namespace merrodale
