/*
 * Turns pointer events into swelling, clicks and repeats. A press starts the scale tween and, if
 * enabled, a repeating timer, and a release cancels the timer and shrinks the button again. Plain
 * taps and repeats both end in ClickAloud.
 */
#include "ui/kit/button_click.h"

#include "engine/scene/engine.h"

namespace merrodale {
namespace {

constexpr float kPressSeconds = 0.1f;
constexpr float kHoldBeforeRepeat = 0.5f;

}  // namespace

void ButtonClick::OnPointerDown(const PointerEvent& event) {
    Button::OnPointerDown(event);
    if (!CanBePressed()) return;
    ScaleTo(scale, kPressSeconds);
    // Without this, a second press with no release between would leave the first timer running
    // with nobody holding its id.
    CancelTimer(repeating);
    if (enableLongPressed) repeating = Every(kHoldBeforeRepeat, longPressedDuration, [this] { OnLongPressed(); });
}

void ButtonClick::OnPointerUp(const PointerEvent& event) {
    Button::OnPointerUp(event);
    CancelTimer(repeating);
    ScaleTo(1, kPressSeconds);
}

void ButtonClick::OnClick(const PointerEvent& /*event*/) {
    ClickAloud();
}

/// A pulse that has begun ends in its click, even if the button is released meanwhile.
void ButtonClick::OnLongPressed() {
    // A button that is disabled while held ends its own repeating here.
    if (!CanBePressed()) return CancelTimer(repeating);
    // With the default 0.1 seconds a pulse swells for 0.05, shrinks for 0.05 and then clicks.
    const float half = longPressedDuration / 2;
    ScaleTo(scale, half);
    After(half, [this, half] { ScaleTo(1, half); });
    After(longPressedDuration, [this] { ClickAloud(); });
}

void ButtonClick::ClickAloud() {
    Click();
    if (hasAudio) GetEngine().Service<ButtonSound>().ActionCommonButtonPlayer.Raise();
}

void ButtonClick::ScaleTo(float target, float seconds) {
    // Two tweens must not pull at the same scale.
    swelling.Kill();
    swelling = Tween::Scale(targetTransform ? *targetTransform : GetNode(), target, seconds);
}

}  // namespace merrodale
