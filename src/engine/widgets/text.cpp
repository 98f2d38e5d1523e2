/*
 * Lays out rich text in a box, shrinks it when it does not fit, and paints it. Measured parses the
 * text and takes its widths once, and keeps both until SetText or a changed style outdates them.
 * FitInto builds the lines from those glyphs at the largest shrink step that fits, and Paint walks
 * the lines twice, for outlines and then for fills.
 */
#include "engine/widgets/text.h"

#include <algorithm>

#include "engine/scene/engine.h"
#include "engine/widgets/font.h"
#include "engine/widgets/painter.h"
#include "engine/widgets/sprite_library.h"

namespace merrodale {
namespace {

constexpr float kUnbounded = std::numeric_limits<float>::infinity();
constexpr float kOutline = 0.095f;
constexpr float kOutlineDrop = 0.07f;

/// A tag's colour is chosen without knowing the background, so it is kept light inside an outline and deep on paper.
Color Legible(Color color, bool outlined) {
    // Colours already on the right side of this brightness stay as they are. Inside an outline
    // black moves 0.48 * 1.5 = 0.72 of the way to white, and on paper white is darkened to 0.48.
    constexpr float kMiddle = 0.48f;
    const float luminance = 0.25f * color.r + 0.65f * color.g + 0.1f * color.b;
    if (outlined) return Lerp(color, Color{1, 1, 1, color.a}, std::max(kMiddle - luminance, 0.0f) * 1.5f);
    return Lerp(Color{0, 0, 0, color.a}, color, kMiddle / std::max(luminance, kMiddle));
}

}  // namespace

void Text::SetText(std::string richText) {
    if (richText == text) return;
    text = std::move(richText);
    // Measured compares only the style, so a new text has to drop the old measures itself.
    measures.reset();
    if (text.find("<sprite=") == std::string::npos) return;
    for (const RichGlyph& glyph : ParseRichText(text)) {
        // Called only for the error it logs, so that a bad index is reported when the text is set.
        if (glyph.sprite) GetEngine().Service<SpriteLibrary>().InlineSprite(*glyph.sprite);
    }
}

std::string Text::GetPlainText() const {
    return PlainText(Measured().glyphs);
}

int Text::CharacterCount() const {
    return static_cast<int>(Measured().glyphs.size());
}

Rect Text::Extent(Vec2 size) const {
    const Vec2 extent = Fitted(size).size;
    return {{LineStart(extent.x, size.x), (size.y - extent.y) / 2}, extent};
}

float Text::NaturalWidth() const {
    return Measured().naturalWidth;
}

float Text::LeastWidth() const {
    // Wrapped text can get as narrow as its longest word, other text only as its whole line, each
    // at the smallest shrink the style allows.
    return (style.wraps ? Measured().longestWord : NaturalWidth()) * style.leastShrink;
}

float Text::HeightAt(float width) const {
    return Fitted({style.wraps ? width : kUnbounded, kUnbounded}).size.y;
}

void Text::Paint(Painter& painter, Vec2 size) const {
    const TextBlock block = Fitted(size);
    const std::vector<RichGlyph>& glyphs = Measured().glyphs;
    // No count shows everything and a negative one nothing. The lines are laid out for the full
    // text either way, so glyphs stay put while more are revealed.
    const auto shown = static_cast<size_t>(std::max(shownCharacters.value_or(CharacterCount()), 0));
    const bool grey = painter.state.grey;
    // All outlines come before any fill, or a glyph's outline would cover its neighbour's face.
    for (const bool outlinePass : {true, false}) {
        for (const TextBlock::Line& line : block.lines) {
            const Vec2 start(LineStart(line.width, size.x), (size.y - block.size.y) / 2 + line.middle);
            for (size_t i = line.begin; i < std::min(line.end, shown); ++i) {
                // A greyed button keeps the red of a price that is short.
                painter.state.grey = grey && (outlinePass || !glyphs[i].color);
                PaintGlyph(painter, glyphs[i], start + Vec2(block.places[i].x, 0), block.places[i].size, outlinePass);
            }
        }
    }
}

const Text::Measures& Text::Measured() const {
    if (!measures || measures->style != style) {
        Font& font = GetEngine().Service<Font>();
        std::vector<RichGlyph> glyphs = ParseRichText(text);
        const float naturalWidth = TextBlock(glyphs, font, style.size, 1, kUnbounded).size.x;
        // A width of 0 forces a break wherever one is possible, so the widest line left is the
        // longest word.
        const float longestWord = TextBlock(glyphs, font, style.size, 1, 0).size.x;
        measures = Measures{style, std::move(glyphs), naturalWidth, longestWord};
    }
    return *measures;
}

float Text::ShrinkIn(Vec2 size) const {
    return FitInto(size).shrink;
}

Text::Fit Text::FitInto(Vec2 size) const {
    constexpr float kStep = 0.96f;
    constexpr float kSlack = 0.5f;
    constexpr float kSmallest = 0.05f;
    Font& font = GetEngine().Service<Font>();
    const float width = style.wraps ? size.x : kUnbounded;
    // With a leastShrink of 0.9 this tries 1, 0.96, 0.9216 and 0.9, laying out afresh each time
    // because wrapping changes with the size.
    for (float shrink = 1;; shrink = std::max(shrink * kStep, style.leastShrink)) {
        TextBlock block(Measured().glyphs, font, style.size, shrink, width);
        const bool fitsAcross = block.size.x <= size.x + kSlack;
        const bool fitsDown = block.size.y <= size.y + kSlack;
        if (fitsAcross && fitsDown) return {std::move(block), shrink};
        if (shrink > style.leastShrink) continue;

        // Even the least shrink did not fit, so the text is scaled by what is still missing: 120
        // wide in 100 at 0.9 gives 0.75. kSmallest keeps the size above zero in an empty box.
        const float across = fitsAcross ? 1 : size.x / block.size.x;
        const float down = fitsDown ? 1 : size.y / block.size.y;
        const float cramped = std::max(shrink * std::min(across, down), kSmallest);
        return {TextBlock(Measured().glyphs, font, style.size, cramped, width), cramped};
    }
}

float Text::LineStart(float lineWidth, float width) const {
    if (style.align == Align::kStart) return 0;
    // A line wider than the box gets a negative start here, and when centred hangs over equally on
    // both sides.
    return style.align == Align::kEnd ? width - lineWidth : (width - lineWidth) / 2;
}

void Text::PaintGlyph(Painter& painter, const RichGlyph& glyph, Vec2 middle, float size, bool outlinePass) const {
    const Color fade{1, 1, 1, color.a};
    const bool outlined = style.outline.a > 0;
    if (glyph.sprite) {
        const float side = size * TextBlock::kSpriteSize;
        const std::string name = GetEngine().Service<SpriteLibrary>().InlineSprite(*glyph.sprite);
        // Pictures are drawn in the fill pass alone, and a bad index draws nothing but keeps its
        // space in the line.
        if (outlinePass || name.empty()) return;
        painter.Sprite(name, Rect::Around(middle + Vec2(side / 2, 0), Vec2(side * 0.92f)), fade);
        return;
    }

    // The pen lies half a capital's height from the line's middle, so that capitals of different
    // sizes are centred on it.
    const Vec2 pen = middle + Vec2(0, size * Font::kCapHeight / 2);
    if (!outlinePass) {
        // A tag's colour replaces the text's own but still takes its alpha, so tagged words fade
        // along with the rest.
        const Color ink = glyph.color ? Legible(*glyph.color, outlined) * fade : color;
        painter.Glyph(glyph.character, pen, size, 0, {ink, ink * style.foot});
    } else if (outlined) {
        painter.Glyph(glyph.character, pen, size, kOutline, style.outline * fade);
        // The second, shifted outline makes the border heavier on one side: at size 100 it is
        // moved by 7.
        painter.Glyph(glyph.character, pen + Vec2(0, size * kOutlineDrop), size, kOutline, style.outline * fade);
    }
}

}  // namespace merrodale
