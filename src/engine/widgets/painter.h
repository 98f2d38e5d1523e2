#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/widgets/atlas.h"
#include "engine/widgets/geometry.h"

namespace merrodale {

class Font;
class SpriteLibrary;

/// A colour that changes from top to bottom.
struct Gradient {
    Gradient(Color color) : Gradient(color, color) {}
    Gradient(Color top, Color bottom) : top(top), bottom(bottom) {}

    Color top;
    Color bottom;
};

/// Turns shapes, sprites and glyphs into the triangles of one frame, without touching GL. Coordinates are those of the
/// widget being painted: canvas units, from its top left corner, y down. Glyphs and sprites are rasterised into the
/// atlas on first use, at about the size at which they show, so they are sharp on any screen.
class Painter {
public:
    struct Vertex {
        Vec2 position;  // in pixels
        Vec2 uv;
        Pixel color;  // premultiplied
        float grey = 0;
        /// For a rounded rectangle, whose edge the fragment shader fades: the point's offset from its centre, in canvas
        /// units.
        Vec2 fromCenter{0};
        /// Half the size of its straight part, its radius and half the width of its fading edge. No fade is none.
        glm::vec4 roundedRect{0};
    };

    struct Batch {
        int page = 0;
        Rect clip;
        size_t firstIndex = 0;
    };

    struct State {
        Affine toScreen;
        Rect clip;
        float pixelsPerUnit = 1;  // leaves out the nodes' scales, so that a pop or pulse rasterises nothing anew
        float alpha = 1;
        float brightness = 1;
        bool grey = false;
    };

    Painter(Atlas& atlas, Font& font, SpriteLibrary& sprites) : atlas(atlas), font(font), sprites(sprites) {}

    /// A rounded rectangle whose edge fades over `blur` units, and at least over a pixel.
    void Shape(const Rect& rect, float radius, const Gradient& fill, float blur = 0);
    /// Covers the whole screen except a rounded rectangle.
    void ShapeAround(const Rect& hole, float radius, Color color, float blur);
    /// Stretches the sprite over `rect` and draws the `piece` of it, which is given in fractions of the sprite.
    void Sprite(const std::string& name, const Rect& rect, Color color, const Rect& piece = {{0, 0}, {1, 1}});
    /// Draws a `share` of the full turn, clockwise from the top.
    void SpriteSector(const std::string& name, const Rect& rect, Color color, float share);
    /// Keeps the corners, `border` units each way, at the sprite's own size and stretches the rest.
    void SlicedSprite(const std::string& name, const Rect& rect, Color color, float border);
    /// Repeats the sprite at its own size, shifted by `offset` repeats.
    void TiledSprite(const std::string& name, const Rect& rect, Color color, Vec2 offset);
    void Glyph(char32_t character, Vec2 pen, float size, float outline, const Gradient& fill);

    State state;
    /// Once making pictures of models has used this up, those still to be made are left out.
    std::chrono::nanoseconds timeForPictures = std::chrono::nanoseconds::max();
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Batch> batches;

private:
    struct Ring {
        float grown = 0;
        float alpha = 1;
    };

    /// Null for a picture that there is no time for.
    const Atlas::Region* SpriteRegion(const std::string& name, Vec2 size);
    void UsePage(int page);
    void UseAnyPage();
    uint32_t AddVertex(Vec2 point, Vec2 uv, Color color);
    void AddQuad(const Rect& rect, const Rect& uv, const Gradient& fill);
    /// Joins outlines of the rectangle by bands.
    void AddRings(const Rect& rect, float radius, Color color, std::initializer_list<Ring> rings);

    Atlas& atlas;
    Font& font;
    SpriteLibrary& sprites;
};

}  // namespace merrodale
