/*
 * Both classes leave an opening at another node: TapBlocker lets pointers through there, and
 * Spotlight dims all but its rectangle.
 */
#include "engine/widgets/tap_blocker.h"

#include "engine/scene/node.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/painter.h"

namespace merrodale {

bool TapBlocker::Catches(const Layout& layout, Vec2 screenPoint) const {
    const PlacedWidget* opening = hole ? layout.Find(*hole) : nullptr;
    // Without a hole, or with one the layout does not find, every point is caught.
    return !opening || !opening->Contains(screenPoint);
}

void Spotlight::Paint(Painter& painter, Vec2 /*size*/) const {
    constexpr float kSoftEdge = 24;
    const float unit = painter.state.pixelsPerUnit;
    painter.state.toScreen = Affine::Turn(0, Vec2(unit));
    const auto inUnits = [unit](const Rect& rect) { return Rect{rect.corner / unit, rect.size / unit}; };
    // A node that is gone or inactive leaves no opening, and the whole clip is dimmed.
    if (const auto lit = hole && hole->IsActiveInHierarchy() ? ScreenRectOf(*hole) : std::nullopt) {
        painter.ShapeAround(inUnits(*lit), radius, color, kSoftEdge);
    } else {
        painter.Shape(inUnits(painter.state.clip), 0, color);
    }
}

}  // namespace merrodale
