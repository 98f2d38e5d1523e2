#pragma once

#include <vector>

#include "engine/widgets/geometry.h"

namespace merrodale {

class Canvas;
class Engine;
struct Viewport;

/// The service that fits the canvases to the Viewport. Screen points are pixels from the top left.
/// Canvas points are units from the middle of the screen, y up; at least 1080 by 1920 units are always in view.
class Screen {
public:
    static constexpr Vec2 kReferenceSize{1080, 1920};

    explicit Screen(Engine& engine);

    Vec2 Size() const;
    float PixelsPerUnit() const;
    Vec2 CanvasSize() const { return Size() / PixelsPerUnit(); }
    Vec2 ToCanvas(Vec2 screenPoint) const;
    Vec2 ToScreen(Vec2 canvasPoint) const;
    Rect Bounds() const { return {{0, 0}, Size()}; }
    Rect SafeArea() const { return Bounds().Inset(unsafeEdges); }

    Insets unsafeEdges;  // notches and rounded corners, in pixels

private:
    friend class Canvas;
    friend class Layout;

    const Viewport& viewport;
    std::vector<Canvas*> canvases;  // the enabled ones, oldest first
};

}  // namespace merrodale
