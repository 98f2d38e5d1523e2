/*
 * Resolves a sprite's name and draws the sprite in one of four modes. The name passes through a
 * SpriteSwap among the parents, if there is one, then the SpriteLibrary; an empty stored name
 * draws nothing and measures zero. The sliced and tiled modes ignore the fill.
 */
#include "engine/widgets/image.h"

#include <algorithm>

#include "engine/scene/engine.h"
#include "engine/widgets/painter.h"
#include "engine/widgets/sprite_library.h"
#include "engine/widgets/sprite_swap.h"
#include "engine/widgets/widget.h"

namespace merrodale {

void Image::SetSprite(std::string name) {
    if (const SpriteSwap* swap = GetNode().GetInParents<SpriteSwap>()) name = swap->Apply(name);
    const bool shows = !name.empty() && GetEngine().Service<SpriteLibrary>().Require(name);
    sprite = shows ? std::move(name) : std::string();
}

void Image::SetNativeSize() {
    Widget::Of(GetNode()).size = NativeSize();
}

float Image::NaturalWidth() const {
    return NativeSize().x;
}

float Image::HeightAt(float width) const {
    const Vec2 native = NativeSize();
    // Only shrinks: a 200 by 100 sprite asks for 25 at width 50, but still 100 at width 400.
    return mode == Mode::kFit && width < native.x ? native.y * width / native.x : native.y;
}

void Image::Paint(Painter& painter, Vec2 size) const {
    if (sprite.empty()) return;
    painter.state.grey |= grey;
    Rect rect{{0, 0}, size};
    if (mode == Mode::kSliced) return painter.SlicedSprite(sprite, rect, color, border);
    if (mode == Mode::kTiled) return painter.TiledSprite(sprite, rect, color, tileOffset);
    if (mode == Mode::kFit) {
        const Vec2 native = NativeSize();
        // A 100 by 50 sprite in a 60 by 60 rectangle is scaled by min(0.6, 1.2) to 60 by 30,
        // centred.
        rect = Rect::Around(rect.Center(), native * std::min(size.x / native.x, size.y / native.y));
    }

    const float share = std::clamp(fillAmount, 0.0f, 1.0f);
    switch (fill) {
        case Fill::kHorizontal: return painter.Sprite(sprite, rect, color, {{0, 0}, {share, 1}});
        // y grows downwards, so a share of 0.25 covers 0.75 to 1, the bottom quarter.
        case Fill::kVertical: return painter.Sprite(sprite, rect, color, {{0, 1 - share}, {1, share}});
        case Fill::kRadial: return painter.SpriteSector(sprite, rect, color, share);
    }
}

Vec2 Image::NativeSize() const {
    return sprite.empty() ? Vec2(0) : GetEngine().Service<SpriteLibrary>().NativeSize(sprite);
}

}  // namespace merrodale
