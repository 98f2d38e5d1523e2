/*
 * Converts each drag step from pixels to canvas units and flips y, so up is positive.
 */
#include "engine/world/touch_pad.h"

#include "engine/scene/engine.h"
#include "engine/widgets/screen.h"

namespace merrodale {

void TouchPad::OnDrag(const PointerEvent& event) {
    moved.Raise(Vec2(event.delta.x, -event.delta.y) / GetEngine().Service<Screen>().PixelsPerUnit());
}

}  // namespace merrodale
