#pragma once

#include "engine/widgets/geometry.h"
#include "engine/widgets/graphic.h"

namespace merrodale {

/// The layers of a rounded plate, from the bottom up. A layer whose measure is zero is left out.
struct PanelStyle {
    float radius = 0;
    float shadow = 0;  // how far it drops
    float outlineWidth = 0;
    Color outline = kClear;
    float lipHeight = 0;  // the plate's thickness, seen below its face
    Color lip = kClear;
    float rimWidth = 0;  // a light edge round the face
    Color top;
    Color bottom;
    float gloss = 0;  // the alpha of the sheen on the upper half
    bool glint = false;
};

void PaintPanel(Painter& painter, const Rect& rect, const PanelStyle& style, Color tint);

/// A rounded plate of any size, made of triangles rather than from a sprite.
class Panel : public Graphic {
public:
    explicit Panel(const PanelStyle& style = {}) : style(style) {}

    void Paint(Painter& painter, Vec2 size) const override;

    PanelStyle style;
};

}  // namespace merrodale
