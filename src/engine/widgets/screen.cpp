#include "engine/widgets/screen.h"

#include <algorithm>

namespace merrodale {
namespace {

constexpr Vec2 kFlipY{1, -1};

}  // namespace

float Screen::PixelsPerUnit() const {
    return std::min(size.x / kReferenceSize.x, size.y / kReferenceSize.y);
}

Vec2 Screen::ToCanvas(Vec2 screenPoint) const {
    return (screenPoint - size / 2.0f) * kFlipY / PixelsPerUnit();
}

Vec2 Screen::ToScreen(Vec2 canvasPoint) const {
    return size / 2.0f + canvasPoint * kFlipY * PixelsPerUnit();
}

}  // namespace merrodale
