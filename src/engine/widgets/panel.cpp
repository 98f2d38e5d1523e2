/*
 * Paints a plate as a stack of rounded shapes, each laid over the one before, so that only a
 * margin of the lower layer stays visible. A running face rectangle and radius shrink from layer
 * to layer, which makes the order of the steps part of the look. The tint multiplies every layer,
 * the white ones included.
 */
#include "engine/widgets/panel.h"

#include <algorithm>

#include "engine/widgets/painter.h"

namespace merrodale {
namespace {

constexpr Color kShadow = Color::Hex(0x1A1840, 0.28f);

void PaintGlint(Painter& painter, const Rect& face, float radius, Color color) {
    const float length = std::min(face.size.y * 0.2f, 24.0f);
    const Vec2 middle = face.corner + Vec2(radius * 0.36f + length * 0.5f, radius * 0.26f + length * 0.36f);
    const Affine upright = painter.state.toScreen;
    painter.state.toScreen = upright * Affine::Translation(middle) * Affine::Turn(35);
    // Shape cuts the radius to half the shorter side, which makes a pill: on a face 100 high it is
    // 20 by 9.6 with a radius of 4.8.
    painter.Shape(Rect::Around({0, 0}, {length, length * 0.48f}), length, color);
    painter.state.toScreen = upright;
}

}  // namespace

void PaintPanel(Painter& painter, const Rect& rect, const PanelStyle& style, Color tint) {
    const auto white = [&](float alpha) { return Color::Hex(0xFFFFFF, alpha) * tint; };
    Rect face = rect;
    float radius = std::min({style.radius, rect.size.x / 2, rect.size.y / 2});
    const auto shrink = [&](float by) {
        face = face.Inset(by);
        // Losing as much radius as the inset keeps the corners concentric: 20 becomes 17 inside an
        // outline of 3.
        radius = std::max(radius - by, 0.0f);
    };

    if (style.shadow > 0) painter.Shape(face.Moved({0, style.shadow}), radius, kShadow * tint, 4);
    if (style.outlineWidth > 0) {
        painter.Shape(face, radius, style.outline * tint);
        shrink(style.outlineWidth);
    }
    if (style.lipHeight > 0) {
        painter.Shape(face, radius, style.lip * tint);
        // Only the bottom edge rises, so the lip shows below the face and nowhere else.
        face.size.y -= style.lipHeight;
    }
    if (style.rimWidth > 0) {
        painter.Shape(face, radius,
                      {Lerp(style.top * tint, white(1), 0.55f), Lerp(style.bottom * tint, white(1), 0.15f)});
        shrink(style.rimWidth);
    }
    painter.Shape(face, radius, {style.top * tint, style.bottom * tint});
    if (style.gloss > 0) {
        const float edge = std::min(face.size.y * 0.08f, 6.0f);
        // `radius - edge` may fall below zero, which Shape draws as square corners.
        painter.Shape(face.Inset({edge * 1.4f, edge, edge * 1.4f, face.size.y * 0.52f}), radius - edge,
                      white(style.gloss));
    }
    if (style.glint) PaintGlint(painter, face, radius, white(0.85f));
}

void Panel::Paint(Painter& painter, Vec2 size) const {
    PaintPanel(painter, {{0, 0}, size}, style, color);
}

}  // namespace merrodale
