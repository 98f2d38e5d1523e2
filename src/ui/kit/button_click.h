#pragma once

#include "engine/animation/tween.h"
#include "engine/core/channel.h"
#include "engine/widgets/button.h"

namespace merrodale {

/// The service through which every button asks for the click sound, so that buttons need not know who plays it.
struct ButtonSound {
    Channel<> ActionCommonButtonPlayer;
};

/// The game's standard button. It swells while pressed, clicks audibly, and can repeat while it is held.
class ButtonClick : public Button {
public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnClick(const PointerEvent& event) override;

    float scale = 1.05f;
    bool enableLongPressed = false;
    /// Swells in place of the button itself.
    Handle<Node> targetTransform;
    /// The time between repeats.
    float longPressedDuration = 0.1f;
    bool hasAudio = true;

private:
    bool CanBePressed() const { return IsInteractable() && IsLive(); }
    void OnLongPressed();
    void ClickAloud();
    void ScaleTo(float target, float seconds);

    Tween swelling;
    TimerId repeating = TimerId::None;
};

}  // namespace merrodale
