#pragma once

#include "engine/core/channel.h"
#include "engine/core/math.h"
#include "engine/widgets/pointer_handler.h"

namespace merrodale {

/// Reports the swipes that begin in its rectangle.
class TouchPad : public PointerHandler {
public:
    bool TakesDrag(const PointerEvent& /*event*/) const override { return true; }
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& /*event*/) override { moveEnded.Raise(); }

    /// How far the finger has just moved, in canvas units, y up.
    Channel<Vec2> moved;
    Channel<> moveEnded;
};

}  // namespace merrodale
