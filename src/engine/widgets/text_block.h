#pragma once

#include <vector>

#include "engine/widgets/rich_text.h"

namespace merrodale {

class Font;

/// A rich text broken into lines. Lines break at spaces; a word wider than the block stays whole and sticks out.
struct TextBlock {
    struct Place {
        float x = 0;  // from the start of its line
        float size = 0;
    };

    struct Line {
        size_t begin = 0;
        size_t end = 0;
        float width = 0;
        float middle = 0;  // y of the line on which capitals and pictures are centred
    };

    /// The side of an inline picture, in ems.
    static constexpr float kSpriteSize = 1.2f;

    TextBlock() = default;
    /// `shrink` scales every size, those from tags included.
    TextBlock(const std::vector<RichGlyph>& glyphs, Font& font, float fontSize, float shrink, float maxWidth);

    std::vector<Place> places;  // one for each glyph
    std::vector<Line> lines;
    Vec2 size{0};
};

}  // namespace merrodale
