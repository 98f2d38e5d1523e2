#pragma once

#include "engine/core/math.h"

namespace merrodale {

/// What a finger, or the mouse standing in for one, did. Positions are pixels from the top left of the screen.
struct PointerEvent {
    enum class Phase { kDown, kMove, kUp, kCancel };

    Phase phase = Phase::kDown;
    int id = 0;
    Vec2 position{0};

    /// Filled in by PointerInput.
    Vec2 pressPosition{0};
    Vec2 delta{0};         // since the pointer's last event
    bool dragged = false;  // it has strayed too far from the press to be a tap
};

}  // namespace merrodale
