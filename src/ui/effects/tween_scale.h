#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace merrodale {

/// Scales its node between two sizes, once or over and over.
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

/// Swells the node to `scale` times its size and back, for ever, taking `time` seconds each way.
void EasingBreathe(Node& node, float scale, float time, Curve ease);

}  // namespace merrodale
