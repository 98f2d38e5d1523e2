#include "engine/widgets/slider.h"

#include <algorithm>

namespace merrodale {

void Slider::Paint(Painter& painter, Vec2 size) const {
    const Rect whole{{0, 0}, size};
    PaintPanel(painter, whole, track, color);
    if (!(value > 0)) return;  // NaN, from 0 of 0, is empty too

    // The smallest value shows as a dot, since anything narrower would poke out of the track's round end.
    Rect filled = whole.Inset(track.outlineWidth);
    filled.size.x = std::max(filled.size.x * std::min(value, 1.0f), std::min(filled.size.x, filled.size.y));
    PaintPanel(painter, filled, fill, color);
}

}  // namespace merrodale
