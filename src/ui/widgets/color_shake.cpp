/*
 * Tweens the image's colour to the flash and back, twice over.
 */
#include "ui/widgets/color_shake.h"

#include "engine/animation/tween.h"
#include "engine/widgets/graphic.h"

namespace merrodale {

void ColorShake::Shake() {
    constexpr Color kFlash = Color::Hex(0xFFCB15);
    // Kept from the first call only: a shake that interrupts another would otherwise take a
    // half-flashed colour for the original and end on it.
    if (!originColor) originColor = image.color;
    Tween::KillAll(image);
    Tween::Sequence(image)
        .Append(Tween::To(image, image.color, kFlash, duration).SetEase(Ease::OutCirc))
        .AppendInterval(0.1f)
        .Append(Tween::To(image, image.color, *originColor, duration).SetEase(Ease::InCirc))
        .SetLoops(2);
}

}  // namespace merrodale
