#pragma once

#include <optional>
#include <string>

#include "engine/widgets/graphic.h"
#include "engine/widgets/text_block.h"
#include "engine/widgets/widget.h"

namespace merrodale {

struct TextStyle {
    bool operator==(const TextStyle&) const = default;

    float size = 40;
    Align align = Align::kCenter;
    bool wraps = false;
    float leastShrink = 0.55f;  // how far it may shrink to fit its rectangle
    Color outline = kClear;     // none when clear
    Color foot;                 // multiplies the colour towards the baseline, for a gradient
};

/// Rich text (see ParseRichText), centred on the height of its rectangle. Where it does not fit it wraps, if its style
/// says so, and then shrinks; given less room than it can shrink to, it shrinks on rather than spill out. Setting a
/// text is cheap: it is parsed and measured only when layout asks.
class Text : public Graphic {
public:
    explicit Text(const TextStyle& style = {}) : style(style) {}

    /// An unknown inline sprite is logged as an error at once.
    void SetText(std::string richText);
    const std::string& GetText() const { return text; }
    /// Without tags and pictures.
    std::string GetPlainText() const;
    /// Characters and pictures, as `shownCharacters` counts them.
    int CharacterCount() const;
    /// What the words cover in a rectangle of this size: no more than it, unless it is too small for them at any size.
    Rect Extent(Vec2 size) const;
    /// How far the words shrink to fit a rectangle of this size: 1 where they fit as they are, and less than
    /// `style.leastShrink` where their neighbours leave them too little room.
    float ShrinkIn(Vec2 size) const;

    float NaturalWidth() const override;
    float LeastWidth() const override;
    float HeightAt(float width) const override;
    void Paint(Painter& painter, Vec2 size) const override;

    TextStyle style;
    std::optional<int> shownCharacters;  // for typing it out; the rest keep their room

private:
    struct Measures {
        TextStyle style;
        std::vector<RichGlyph> glyphs;
        float naturalWidth = 0;
        float longestWord = 0;
    };

    struct Fit {
        TextBlock block;
        float shrink = 1;
    };

    const Measures& Measured() const;
    Fit FitInto(Vec2 size) const;
    TextBlock Fitted(Vec2 size) const { return FitInto(size).block; }
    float LineStart(float lineWidth, float width) const;
    void PaintGlyph(Painter& painter, const RichGlyph& glyph, Vec2 middle, float size, bool outlinePass) const;

    std::string text;
    mutable std::optional<Measures> measures;
};

}  // namespace merrodale
