#pragma once

// Small movements that draw the eye. Add one to an element; most start afresh each time it is shown.

#include <optional>

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace merrodale {

class Image;
class Text;
class Toggle;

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

/// Types its text out.
class GameEffectTextWrite : public Component {
public:
    explicit GameEffectTextWrite(Text& text) : text(text) {}

    void OnEnable() override;
    void OnDisable() override { typing.Kill(); }

private:
    Text& text;
    Tween typing;
};

/// Drifts a tiled image diagonally, by one repeat every ten seconds.
class ImageEffect : public Component {
public:
    explicit ImageEffect(Image& image) : image(image) {}

    void OnEnable() override;
    void OnDisable() override { tween.Kill(); }

private:
    Image& image;
    Tween tween;
};

/// Swells while its toggle is on.
class ToggleAnimation : public Component {
public:
    explicit ToggleAnimation(Toggle& toggle) : toggle(toggle) {}

    void OnStart() override;

private:
    Toggle& toggle;
    Tween tween;
};

/// Turns by `range` degrees every frame.
class AutoRotate : public Component {
public:
    explicit AutoRotate(float range = 0.01f) : range(range) {}

    void OnUpdate(float deltaTime) override;

private:
    float range;
};

/// Stays unseen for a moment, as a "no thanks" does under an offer.
class DelayShow : public Component {
public:
    explicit DelayShow(float delay = 0.5f) : delay(delay) {}

    void OnEnable() override;
    void OnDisable() override { CancelTimers(); }

private:
    float delay;
};

}  // namespace merrodale
