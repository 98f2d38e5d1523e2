/*
 * Computes rectangle overlaps and the affine transforms that carry points between a widget's units
 * and the screen, with y growing downwards.
 */
#include "engine/widgets/geometry.h"

#include <cmath>

namespace merrodale {
namespace {

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

}  // namespace

bool Rect::Contains(Vec2 point) const {
    return point.x >= corner.x && point.y >= corner.y && point.x <= End().x && point.y <= End().y;
}

Rect Rect::Intersection(const Rect& other) const {
    const Vec2 start = glm::max(corner, other.corner);
    // Clamped at zero, so rectangles that lie apart give an empty one, not a negative size.
    return {start, glm::max(glm::min(End(), other.End()) - start, 0.0f)};
}

Affine Affine::Turn(float degrees, Vec2 scale) {
    const float sine = std::sin(glm::radians(degrees));
    const float cosine = std::cos(glm::radians(degrees));
    return {Vec2(cosine, -sine) * scale.x, Vec2(sine, cosine) * scale.y, {0, 0}};
}

Vec2 Affine::Undo(Vec2 point) const {
    const float area = Cross(xAxis, yAxis);
    if (area == 0) return {0, 0};
    // Cramer's rule: each coordinate is a ratio of areas spanned with the other axis.
    return Vec2(Cross(point - origin, yAxis), Cross(xAxis, point - origin)) / area;
}

Rect Affine::Bounds(const Rect& rect) const {
    return Rect::Around(Apply(rect.Center()), glm::abs(xAxis) * rect.size.x + glm::abs(yAxis) * rect.size.y);
}

float Affine::Scale() const {
    // Scales of 2 and 8 give 4.
    return std::sqrt(std::abs(Cross(xAxis, yAxis)));
}

Affine Affine::operator*(const Affine& inner) const {
    // Axes are directions, so the origin that Apply adds is taken off again.
    return {Apply(inner.xAxis) - origin, Apply(inner.yAxis) - origin, Apply(inner.origin)};
}

}  // namespace merrodale
