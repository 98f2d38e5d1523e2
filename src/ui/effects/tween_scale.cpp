/*
 * Tweens the scale of a node from one set size to another, starting over on each Play.
 */
#include "ui/effects/tween_scale.h"

#include "engine/scene/node.h"

namespace merrodale {

void TweenScale::OnCreate() {
    if (settings.playOnCreate) Play();
}

void TweenScale::Play() {
    tween.Kill();
    GetNode().SetLocalScale(settings.orignal);
    tween = Tween::Scale(GetNode(), settings.target, settings.during)
                .SetEase(settings.cur)
                .SetLoops(settings.loop, settings.loopType);
}

void EasingBreathe(Node& node, float scale, float time, Curve ease) {
    const Vec3 size = node.LocalScale();
    node.Add<TweenScale>(
        TweenScale::Settings{.orignal = size, .target = size * scale, .during = time, .cur = std::move(ease)});
}

}  // namespace merrodale
