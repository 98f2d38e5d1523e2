#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace merrodale {

/// One character or inline picture of a text, with the tags that were open where it stood.
struct RichGlyph {
    char32_t character = 0;
    std::optional<int> sprite;
    std::optional<float> size;
    std::optional<Color> color;
};

/// Reads UTF-8 with the tags <color=#RRGGBB[AA]>, <size=N> and <sprite=N>. Colours and sizes nest, and hold to the end
/// when left unclosed. Anything else between angle brackets is ordinary text, and a malformed byte becomes U+FFFD.
std::vector<RichGlyph> ParseRichText(std::string_view text);

/// The words alone, without tags or pictures.
std::string PlainText(const std::vector<RichGlyph>& glyphs);

}  // namespace merrodale
