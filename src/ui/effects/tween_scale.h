#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace merrodale {

/// Scales its node over and over, as a growing plant breathes.
class TweenScale : public Component {
public:
    struct Settings {
        Vec3 orignal{1};
        Vec3 target{1};
        float during = 1;
        Curve cur = Ease::InOutSine;
        LoopType loopType = LoopType::Yoyo;
        int loop = Tween::kForever;
        bool playOnCreate = true;
    };

    explicit TweenScale(Settings settings) : settings(std::move(settings)) {}

    void OnCreate() override;
    /// Starts from the beginning.
    void Play();

private:
    Settings settings;
    Tween tween;
};

}  // namespace merrodale
