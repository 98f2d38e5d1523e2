/*
 * Converts between screen pixels and canvas units by moving the origin between corner and centre,
 * flipping y and applying one scale to both axes.
 */
#include "engine/widgets/screen.h"

#include <algorithm>

#include "engine/render/viewport.h"
#include "engine/scene/engine.h"

namespace merrodale {
namespace {

constexpr Vec2 kFlipY{1, -1};

}  // namespace

Screen::Screen(Engine& engine) : viewport(engine.Service<Viewport>()) {}

Vec2 Screen::Size() const {
    return viewport.size;
}

float Screen::PixelsPerUnit() const {
    // The tighter axis decides: 1080 by 2400 pixels give min(1, 1.25) = 1, and the canvas is then
    // 2400 units high.
    return std::min(Size().x / kReferenceSize.x, Size().y / kReferenceSize.y);
}

Vec2 Screen::ToCanvas(Vec2 screenPoint) const {
    return (screenPoint - Size() / 2.0f) * kFlipY / PixelsPerUnit();
}

Vec2 Screen::ToScreen(Vec2 canvasPoint) const {
    return Size() / 2.0f + canvasPoint * kFlipY * PixelsPerUnit();
}

}  // namespace merrodale
