/*
 * Lays glyphs out greedily, one line at a time: each glyph gets its pen position and scaled size,
 * and each line adds its height to the block's. A line's height comes from its tallest glyph, or
 * from the font size if it is empty. Text without glyphs has no lines but still keeps one line's
 * height.
 */
#include "engine/widgets/text_block.h"

#include <algorithm>

#include "engine/widgets/font.h"

namespace merrodale {
namespace {

constexpr float kLineHeight = 1.25f;
constexpr float kRoundingSlack = 0.01f;

}  // namespace

TextBlock::TextBlock(const std::vector<RichGlyph>& glyphs, Font& font, float fontSize, float shrink, float maxWidth)
    : places(glyphs.size()) {
    size_t next = 0;
    while (next < glyphs.size()) {
        Line line{.begin = next, .end = next};
        Line upToLastSpace = line;
        float pen = 0;
        for (; line.end < glyphs.size() && glyphs[line.end].character != U'\n'; ++line.end) {
            const RichGlyph& glyph = glyphs[line.end];
            places[line.end] = {pen, glyph.size.value_or(fontSize) * shrink};
            pen += places[line.end].size * (glyph.sprite ? kSpriteSize : font.Advance(glyph.character));
            if (glyph.character == U' ') {
                upToLastSpace = line;
            } else if (pen > maxWidth + kRoundingSlack && upToLastSpace.width > 0) {
                // Falls back to the words before the last space. The space itself is skipped, and
                // the glyphs after it get new places on the next line.
                line = upToLastSpace;
                break;
            } else {
                line.width = pen;
            }
        }
        next = line.end + 1;

        float tallest = line.begin == line.end ? fontSize * shrink : 0;
        for (size_t i = line.begin; i < line.end; ++i) {
            tallest = std::max(tallest, places[i].size);
        }
        line.middle = size.y + tallest * kLineHeight / 2;
        size = {std::max(size.x, line.width), size.y + tallest * kLineHeight};
        lines.push_back(line);
    }
    if (lines.empty()) size.y = fontSize * shrink * kLineHeight;
}

}  // namespace merrodale
