/*
 * Builds a frame's triangle lists: a drawing call first settles which batch it belongs to, then
 * appends vertices already placed and coloured, and the indices that join them. That order
 * matters, since a batch records only where its indices begin. Sprites and glyphs are looked up in
 * the atlas by a key that holds their raster size, and rasterised when missing; plain shapes
 * sample a white spot and join whichever page is current. Transform, clip, alpha, brightness and
 * grey are read from the shared `state` during the call, so callers set it first.
 */
#include "engine/widgets/painter.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/widgets/font.h"
#include "engine/widgets/sprite_library.h"

namespace merrodale {
namespace {

constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2;
constexpr float kLargestRaster = 1024;

// Sizes come in steps, so that few copies are made. Small things are oversampled, to stay crisp between pixels.
int RasterSize(float shownPixels) {
    constexpr float kStepsPerDoubling = 3;
    // For 40 shown pixels `wanted` is 60; its log2, 5.91, times 3 is 17.7, which rounds up to 18,
    // and 2 to the power 18/3 gives 64. The lower bound also keeps zero out of the logarithm.
    const float wanted = std::clamp(shownPixels * (shownPixels < 128 ? 1.5f : 1.0f), 4.0f, kLargestRaster);
    return static_cast<int>(std::exp2(std::ceil(std::log2(wanted) * kStepsPerDoubling) / kStepsPerDoubling));
}

// Serves positions and texture coordinates alike: cutting both by the same fractions keeps a
// picture undistorted. Fractions below 0 or above 1 reach outside `whole`.
Rect PieceOf(const Rect& whole, const Rect& fractions) {
    return {whole.corner + fractions.corner * whole.size, fractions.size * whole.size};
}

}  // namespace

void Painter::Shape(const Rect& rect, float radius, const Gradient& fill, float blur) {
    if (rect.IsEmpty() || (fill.top.a <= 0 && fill.bottom.a <= 0)) return;
    UseAnyPage();
    // Square, sharp edges need no fading, so these vertices keep their zero `roundedRect`.
    if (radius <= 0 && blur <= 0) return AddQuad(rect, {Atlas::kWhiteUv, {0, 0}}, fill);

    // One quad over the shape and its fading edge; the fragment shader works out how much of each pixel is covered.
    const float fade = std::max(blur, 1 / state.pixelsPerUnit) / 2;
    // A larger radius would make the straight part negative; at the limit the shape is a pill or a
    // circle.
    radius = std::min({radius, rect.size.x / 2, rect.size.y / 2});
    // Half of the fading band lies outside the edge, so the quad must grow by it. At 2 pixels per
    // unit without blur, `fade` is 0.25 units, which makes the whole band one pixel wide.
    const Rect covered = rect.Inset(-fade);
    const auto first = static_cast<uint32_t>(vertices.size());
    AddQuad(covered, {Atlas::kWhiteUv, {0, 0}}, fill);
    // The same order as AddQuad's vertices, so that each one gets the offset of its own corner.
    const std::array corners{covered.corner, Vec2(covered.End().x, covered.corner.y), covered.End(),
                             Vec2(covered.corner.x, covered.End().y)};
    for (uint32_t i = 0; i < corners.size(); ++i) {
        vertices[first + i].fromCenter = corners[i] - rect.Center();
        vertices[first + i].roundedRect = glm::vec4(rect.size / 2.0f - radius, radius, fade);
    }
}

void Painter::ShapeAround(const Rect& hole, float radius, Color color, float blur) {
    constexpr float kBeyondTheScreen = 6000;
    UseAnyPage();
    // Clear at the edge of the hole, full after `blur` units, and full from there outwards.
    AddRings(hole, radius, color, {{0, 0}, {blur, 1}, {kBeyondTheScreen, 1}});
}

void Painter::Sprite(const std::string& name, const Rect& rect, Color color, const Rect& piece) {
    if (rect.IsEmpty() || piece.IsEmpty()) return;
    // The raster size follows from the whole of `rect`, so different pieces of a sprite shown at
    // one size share a region.
    const Atlas::Region* region = SpriteRegion(name, rect.size);
    if (!region) return;
    AddQuad(PieceOf(PieceOf(rect, region->quad), piece), PieceOf(region->uv, piece), color);
}

void Painter::SpriteSector(const std::string& name, const Rect& rect, Color color, float share) {
    const Atlas::Region* region = SpriteRegion(name, rect.size);
    if (!region) return;
    const Rect quad = PieceOf(rect, region->quad);
    const auto add = [&](Vec2 fraction) {
        return AddVertex(quad.corner + fraction * quad.size, region->uv.corner + fraction * region->uv.size, color);
    };
    const auto addOnEdge = [&](float eighths) {
        const Vec2 way(std::sin(eighths * kQuarterTurn / 2), -std::cos(eighths * kQuarterTurn / 2));
        // Dividing by the longer component pushes the point from a circle out to the edge of the
        // square: at one eighth, (0.71, -0.71) becomes (1, -1), the top right corner.
        return add(0.5f + 0.5f * way / std::max(std::abs(way.x), std::abs(way.y)));
    };
    const uint32_t middle = add({0.5f, 0.5f});
    uint32_t previous = addOnEdge(0);
    // Whole eighths fall on the corners and the middles of the sides, so no triangle cuts a corner
    // off. A share of 0.3 is 2.4 eighths and gives three triangles, ending at 1, 2 and 2.4.
    for (int eighth = 0; static_cast<float>(eighth) < share * 8; ++eighth) {
        const uint32_t next = addOnEdge(std::min(static_cast<float>(eighth + 1), share * 8));
        indices.insert(indices.end(), {middle, previous, next});
        previous = next;
    }
}

void Painter::SlicedSprite(const std::string& name, const Rect& rect, Color color, float border) {
    const Vec2 native = sprites.NativeSize(name);
    // The corners show at native size however large `rect` is, so that size decides the raster.
    const Atlas::Region* region = SpriteRegion(name, native);
    if (!region) return;
    const Rect outer = rect.Inset({region->quad.corner.x * native.x, region->quad.corner.y * native.y});
    // In a rectangle narrower than two borders the inner lines meet, and the corners are squeezed
    // instead of overlapping.
    const Rect inner = rect.Inset(std::min({border, rect.size.x / 2, rect.size.y / 2}));
    // Turns the border from units into a share of the sprite, then of the region's quad, then into
    // texture coordinates. With a native width of 100, a border of 20 and a quad from -0.02 to
    // 1.02, that is 0.22 / 1.04, about 0.21 of the region's width.
    const Vec2 cut = (border / native - region->quad.corner) / region->quad.size * region->uv.size;
    const std::array lines{outer.corner, inner.corner, inner.End(), outer.End()};
    const std::array uvs{region->uv.corner, region->uv.corner + cut, region->uv.End() - cut, region->uv.End()};
    const auto cell = [](const std::array<Vec2, 4>& at, int x, int y) {
        return Rect{{at[x].x, at[y].y}, {at[x + 1].x - at[x].x, at[y + 1].y - at[y].y}};
    };
    for (int i = 0; i < 9; ++i) {
        AddQuad(cell(lines, i % 3, i / 3), cell(uvs, i % 3, i / 3), color);
    }
}

void Painter::TiledSprite(const std::string& name, const Rect& rect, Color color, Vec2 offset) {
    const Vec2 tile = sprites.NativeSize(name);
    const Atlas::Region* region = SpriteRegion(name, tile);
    if (!region) return;
    // Sampling stays clear of the region's empty border, which would show as a seam.
    const Rect uv = region->uv.Inset(1.0f / Atlas::kPageSize);
    // `fract` is never negative, so the first tile starts at or before the corner. With tiles of
    // 100, an offset of 0.25 and a width of 250, it starts 25 units early and 275 / 100 rounds up
    // to 3 columns.
    const Vec2 start = rect.corner - glm::fract(offset) * tile;
    const glm::ivec2 count(glm::ceil((rect.End() - start) / tile));
    for (int i = 0; i < count.x * count.y; ++i) {
        const Rect whole{start + Vec2(i % count.x, i / count.x) * tile, tile};
        // Tiles that stick out are cut here, in position and texture alike, so no extra clip and
        // no new batch is needed.
        const Rect shown = whole.Intersection(rect);
        AddQuad(shown, PieceOf(uv, {(shown.corner - whole.corner) / tile, shown.size / tile}), color);
    }
}

void Painter::Glyph(char32_t character, Vec2 pen, float size, float outline, const Gradient& fill) {
    const int pixels = RasterSize(size * state.pixelsPerUnit);
    // The stepped pixel size stands in the key rather than `size`, so nearby sizes share one
    // bitmap. The outline is part of it because it changes the bitmap.
    const std::string key = fmt::format("{} {} {}", static_cast<uint32_t>(character), pixels, outline);
    const Atlas::Region* region = atlas.Find(key);
    if (!region) {
        const Font::Glyph glyph = font.Rasterize(character, pixels, outline);
        const auto em = static_cast<float>(pixels);
        region = &atlas.Add(key, glyph.bitmap, {glyph.corner / em, Vec2(glyph.bitmap.width, glyph.bitmap.height) / em});
    }
    // A glyph with nothing to show stays in the atlas, so it is not rasterised again, and it
    // leaves before a batch is opened for it.
    if (region->quad.IsEmpty()) return;

    // The gradient runs over the height of a capital, whatever the height of this glyph.
    const auto colorAt = [&](float y) { return Lerp(fill.bottom, fill.top, -y / Font::kCapHeight); };
    UsePage(region->page);
    // The quad is in ems from the pen, with y negative above it: an edge one capital's height up
    // gets `fill.top`, and one level with the pen gets `fill.bottom`.
    AddQuad(PieceOf({pen, {size, size}}, region->quad), region->uv,
            {colorAt(region->quad.corner.y), colorAt(region->quad.End().y)});
}

const Atlas::Region* Painter::SpriteRegion(const std::string& name, Vec2 size) {
    const float units = std::max(size.x, size.y);
    const int pixels = std::min(RasterSize(units * state.pixelsPerUnit), sprites.MostPixels(name));
    const std::string key = fmt::format("{}@{}", name, pixels);
    const Atlas::Region* region = atlas.Find(key);
    if (!region) {
        // Checked only when the atlas lacks the picture, so one made earlier still shows after the
        // time has run out. The last one made may overrun the budget, since its cost is known only
        // afterwards.
        if (timeForPictures.count() <= 0 && sprites.IsFromSource(name)) return nullptr;
        const auto began = std::chrono::steady_clock::now();
        const SpriteLibrary::Picture picture = sprites.Rasterize(name, pixels, units);
        region = &atlas.Add(key, picture.bitmap, picture.quad);
        if (sprites.IsFromSource(name)) timeForPictures -= std::chrono::steady_clock::now() - began;
    }
    UsePage(region->page);
    return region;
}

void Painter::UsePage(int page) {
    const bool continues = !batches.empty() && batches.back().page == page &&
                           batches.back().clip.corner == state.clip.corner &&
                           batches.back().clip.size == state.clip.size;
    // Only page and clip split batches. Transform, alpha, brightness and grey are written into the
    // vertices and may change freely within one.
    if (!continues) batches.push_back({page, state.clip, indices.size()});
}

// Staying on the current page lets shapes between sprites extend the batch; a changed clip still
// starts a new one.
void Painter::UseAnyPage() {
    UsePage(batches.empty() ? 0 : batches.back().page);
}

uint32_t Painter::AddVertex(Vec2 point, Vec2 uv, Color color) {
    const float alpha = std::clamp(color.a * state.alpha, 0.0f, 1.0f);
    const auto channel = [&](float value) {
        // Colour is clamped before alpha is multiplied in, so no channel exceeds the alpha, as
        // premultiplied blending expects. Red 0.5 with a total alpha of 0.4 gives 51, and
        // `channel(1)` gives the alpha itself, 102.
        return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * alpha * 255));
    };
    color = color * Color{state.brightness, state.brightness, state.brightness};
    vertices.push_back({state.toScreen.Apply(point),
                        uv,
                        {channel(color.r), channel(color.g), channel(color.b), channel(1)},
                        state.grey ? 1.0f : 0.0f});
    return static_cast<uint32_t>(vertices.size() - 1);
}

void Painter::AddQuad(const Rect& rect, const Rect& uv, const Gradient& fill) {
    const uint32_t first = AddVertex(rect.corner, uv.corner, fill.top);
    AddVertex({rect.End().x, rect.corner.y}, {uv.End().x, uv.corner.y}, fill.top);
    AddVertex(rect.End(), uv.End(), fill.bottom);
    AddVertex({rect.corner.x, rect.End().y}, {uv.corner.x, uv.End().y}, fill.bottom);
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void Painter::AddRings(const Rect& rect, float radius, Color color, std::initializer_list<Ring> rings) {
    radius = std::min({radius, rect.size.x / 2, rect.size.y / 2});
    // Rounder corners get more steps, by the square root of their radius in pixels: 100 pixels
    // give 14, and a radius of zero still gives 2.
    const int steps = std::clamp(static_cast<int>(1.4f * std::sqrt(radius * state.pixelsPerUnit)), 2, 16);
    const auto count = static_cast<uint32_t>(4 * (steps + 1));
    const Rect core = rect.Inset(radius);
    const std::array<Vec2, 4> centers{
        core.corner, {core.End().x, core.corner.y}, core.End(), {core.corner.x, core.End().y}};

    for (const Ring& ring : rings) {
        const auto first = static_cast<uint32_t>(vertices.size());
        for (int corner = 0; corner < 4; ++corner) {
            for (int step = 0; step <= steps; ++step) {
                // Each corner starts in the direction in which the last one ended, but around its
                // own centre, so the straight sides arise from joining neighbouring points.
                const float quarters = static_cast<float>(corner * steps + step) / static_cast<float>(steps);
                const Vec2 way(-std::cos(quarters * kQuarterTurn), -std::sin(quarters * kQuarterTurn));
                const Vec2 point = centers[corner] + way * std::max(radius + ring.grown, 0.0f);
                AddVertex(point, Atlas::kWhiteUv, color.WithAlpha(color.a * ring.alpha));
            }
        }
        // The first ring has none before it to be joined to.
        if (&ring == rings.begin()) continue;
        for (uint32_t i = 0; i < count; ++i) {
            const uint32_t here = first + i;
            const uint32_t next = first + (i + 1) % count;
            // Every ring has `count` vertices laid down directly after the previous ring's, so
            // `here - count` is the same point one ring earlier. The modulo above closes the band.
            indices.insert(indices.end(), {here - count, here, next, here - count, next, next - count});
        }
    }
}

}  // namespace merrodale
