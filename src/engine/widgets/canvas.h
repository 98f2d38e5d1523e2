#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/widgets/geometry.h"

namespace merrodale {

class Screen;

/// The root of a tree of widgets, as large as the screen. A higher order is drawn later and tapped first. A canvas
/// inside another is a tree of its own.
class Canvas : public Component {
public:
    /// Where a canvas that follows something stands in this frame.
    struct Spot {
        Vec2 screenPoint;
        float pixelsPerUnit = 1;
        float depth = 0;  // among canvases of one order, the deeper is drawn first
    };

    explicit Canvas(int order = 0) : order(order) {}

    virtual bool IsInWorld() const { return false; }
    /// Nothing when it is out of sight.
    virtual std::optional<Spot> Locate(const Screen& screen) const;

    int order;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace merrodale
