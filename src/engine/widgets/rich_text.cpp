/*
 * Turns tagged UTF-8 into a flat list of glyphs, and such a list back into UTF-8. Parser eats the
 * text from the front: a recognised tag changes the stacks of open sizes and colours or adds a
 * picture, and anything else goes through TakeCharacter and becomes a glyph stamped with the tops
 * of both stacks. PlainText brings back the characters alone, through AppendCharacter.
 */
#include "engine/widgets/rich_text.h"

#include <bit>
#include <charconv>
#include <cstdint>

namespace merrodale {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The leading one bits of the first byte give the sequence's length: C3 A9 has length 2 and yields
// 3 << 6 | 0x29, which is E9. A byte that fails to continue the sequence stays in the text and is
// read next as a character of its own. The text must not be empty.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<uint8_t>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;

    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return character;
}

void AppendCharacter(std::string& text, char32_t character) {
    const int tail = (character > 0x7F) + (character > 0x7FF) + (character > 0xFFFF);
    // Cut to a byte, the shifted value is the length marker: 0xC0 for one tail byte, 0xE0 for two,
    // 0xF0 for three.
    const unsigned lead = tail == 0 ? 0 : 0xFF80U >> tail;
    text += static_cast<char>(lead | character >> (6 * tail));
    for (int i = tail - 1; i >= 0; --i) {
        text += static_cast<char>(0x80 | (character >> (6 * i) & 0x3F));
    }
}

std::optional<int> NumberAfter(std::string_view tag, std::string_view prefix) {
    if (!tag.starts_with(prefix)) return std::nullopt;
    int number = 0;
    const char* end = tag.data() + tag.size();
    const auto [stop, error] = std::from_chars(tag.data() + prefix.size(), end, number);
    // The number must fill the rest of the tag, so "size=12px" is no tag and stays visible.
    if (error != std::errc() || stop != end) return std::nullopt;
    return number;
}

std::optional<Color> ColorOf(std::string_view tag) {
    constexpr std::string_view kPrefix = "color=";
    return tag.starts_with(kPrefix) ? Color::Parse(tag.substr(kPrefix.size())) : std::nullopt;
}

class Parser {
public:
    std::vector<RichGlyph> Parse(std::string_view text) {
        while (!text.empty()) {
            const size_t tagEnd = text.front() == '<' ? text.find('>') : std::string_view::npos;
            // A rejected tag loses only its "<" here, as an ordinary character, and reading goes
            // on right behind it, so "<<size=40>" shows one "<" and still sets the size.
            if (tagEnd != std::string_view::npos && ApplyTag(text.substr(1, tagEnd - 1))) {
                text.remove_prefix(tagEnd + 1);
            } else if (const char32_t character = TakeCharacter(text); character != U'\r') {
                Add(character, std::nullopt);
            }
        }
        return std::move(glyphs);
    }

private:
    bool ApplyTag(std::string_view tag) {
        if (const auto sprite = NumberAfter(tag, "sprite=")) {
            Add(0, sprite);
        } else if (const auto size = NumberAfter(tag, "size=")) {
            sizes.push_back(static_cast<float>(*size));
        } else if (const auto color = ColorOf(tag)) {
            colors.push_back(*color);
        } else if (tag == "/size") {
            if (!sizes.empty()) sizes.pop_back();
        } else if (tag == "/color") {
            if (!colors.empty()) colors.pop_back();
        } else {
            return false;
        }
        return true;
    }

    void Add(char32_t character, std::optional<int> sprite) {
        RichGlyph& glyph = glyphs.emplace_back();
        glyph.character = character;
        glyph.sprite = sprite;
        if (!sizes.empty()) glyph.size = sizes.back();
        if (!colors.empty()) glyph.color = colors.back();
    }

    std::vector<RichGlyph> glyphs;
    std::vector<float> sizes;
    std::vector<Color> colors;
};

}  // namespace

std::vector<RichGlyph> ParseRichText(std::string_view text) {
    return Parser().Parse(text);
}

std::string PlainText(const std::vector<RichGlyph>& glyphs) {
    std::string text;
    for (const RichGlyph& glyph : glyphs) {
        if (!glyph.sprite) AppendCharacter(text, glyph.character);
    }
    return text;
}

}  // namespace merrodale
