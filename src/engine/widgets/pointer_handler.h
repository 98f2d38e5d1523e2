#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/pointer_event.h"

namespace merrodale {

class Layout;

/// Makes its node's rectangle take pointers. A press goes to the topmost handler under it and to no other. Every
/// OnPointerDown is followed by one OnPointerUp, and every OnDragBegin by one OnDragEnd, while the handler exists.
class PointerHandler : public Component {
public:
    /// Whether a player would tap it to some purpose; the playtest tools list these.
    virtual bool IsTappable() const { return false; }
    /// Lets a handler leave a point in its rectangle to whatever lies beneath.
    virtual bool Catches(const Layout& /*layout*/, Vec2 /*screenPoint*/) const { return true; }

    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    /// After OnPointerUp, when the release was over the handler and nothing took the pointer as a drag.
    virtual void OnClick(const PointerEvent& /*event*/) {}

    /// Asked, when a pointer starts to drag, of the pressed handler and then of those on its ancestors.
    virtual bool TakesDrag(const PointerEvent& /*event*/) const { return false; }
    virtual void OnDragBegin(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnDragEnd(const PointerEvent& /*event*/) {}

    /// Offered in the same order as a drag. Returns whether it used the turn; positive is away from the player.
    virtual bool OnWheel(float /*notches*/) { return false; }
};

}  // namespace merrodale
