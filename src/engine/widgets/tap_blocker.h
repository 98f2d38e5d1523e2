#pragma once

#include "engine/core/owner.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/pointer_handler.h"

namespace merrodale {

/// Swallows the pointers that land in its rectangle, so that they reach neither the widgets beneath nor the world.
class TapBlocker : public PointerHandler {
public:
    /// `covers` says that the player no longer reads what lies beneath, as under a page; a clear blocker passes false.
    explicit TapBlocker(bool covers = true) : covers(covers) {}

    bool Catches(const Layout& layout, Vec2 screenPoint) const override;

    bool covers;
    Handle<Node> hole;  // while this node is shown, taps in its rectangle go through
};

/// Dims the whole screen in its colour, except for the rectangle of a node.
class Spotlight : public Graphic {
public:
    void Paint(Painter& painter, Vec2 size) const override;

    Handle<Node> hole;
    float radius = 40;
};

}  // namespace merrodale
