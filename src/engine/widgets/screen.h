#pragma once

#include <vector>

#include "engine/widgets/geometry.h"

namespace merrodale {

class Canvas;

/// The service that knows the size of the picture and the canvases on it. Screen points are pixels from the top left.
/// Canvas points are units from the middle of the screen, y up; at least 1080 by 1920 units are always in view.
class Screen {
public:
    static constexpr Vec2 kReferenceSize{1080, 1920};

    float PixelsPerUnit() const;
    Vec2 CanvasSize() const { return size / PixelsPerUnit(); }
    Vec2 ToCanvas(Vec2 screenPoint) const;
    Vec2 ToScreen(Vec2 canvasPoint) const;
    Rect Bounds() const { return {{0, 0}, size}; }
    Rect SafeArea() const { return Bounds().Inset(unsafeEdges); }

    Vec2 size{540, 960};
    Insets unsafeEdges;  // notches and rounded corners, in pixels

private:
    friend class Canvas;
    friend class Layout;

    std::vector<Canvas*> canvases;  // the enabled ones, oldest first
};

}  // namespace merrodale
