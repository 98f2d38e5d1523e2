#pragma once

#include "engine/core/math.h"

namespace merrodale {

/// Distances from the four sides of a rectangle. Negative ones reach outside it.
struct Insets {
    constexpr Insets() = default;
    constexpr Insets(float all) : Insets(all, all) {}
    constexpr Insets(float sides, float ends) : Insets(sides, ends, sides, ends) {}
    constexpr Insets(float left, float top, float right, float bottom) : before(left, top), after(right, bottom) {}

    Vec2 Total() const { return before + after; }
    bool operator==(const Insets&) const = default;

    Vec2 before{0};  // left and top
    Vec2 after{0};   // right and bottom
};

/// An upright rectangle whose y grows downwards, as on the screen.
struct Rect {
    static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.0f, size}; }

    Vec2 End() const { return corner + size; }
    Vec2 Center() const { return corner + size / 2.0f; }
    bool IsEmpty() const { return size.x <= 0 || size.y <= 0; }
    bool Contains(Vec2 point) const;
    bool Contains(const Rect& other) const { return Contains(other.corner) && Contains(other.End()); }
    Rect Inset(const Insets& insets) const { return {corner + insets.before, size - insets.Total()}; }
    Rect Moved(Vec2 offset) const { return {corner + offset, size}; }
    Rect Intersection(const Rect& other) const;

    Vec2 corner{0};  // top left
    Vec2 size{0};
};

/// A move, turn and scale in the plane.
struct Affine {
    static Affine Translation(Vec2 offset) { return {{1, 0}, {0, 1}, offset}; }
    /// Scales, then turns anticlockwise as seen on the screen.
    static Affine Turn(float degrees, Vec2 scale = {1, 1});

    Vec2 Apply(Vec2 point) const { return origin + xAxis * point.x + yAxis * point.y; }
    /// The point that Apply takes to `point`; zero if the transform has flattened the plane.
    Vec2 Undo(Vec2 point) const;
    Rect Bounds(const Rect& rect) const;
    /// How much it magnifies, taken over both axes.
    float Scale() const;
    /// Applies `inner` first.
    Affine operator*(const Affine& inner) const;

    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0};
};

}  // namespace merrodale
