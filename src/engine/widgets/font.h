#pragma once

#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/bitmap.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace merrodale {

/// The game's one typeface, unhinted and slightly fattened. A character that it lacks comes from a fallback face, and
/// failing that is a question mark. Measures are in ems, so that a text lays out alike at every screen size.
class Font {
public:
    struct Glyph {
        Bitmap bitmap;  // white, premultiplied by its coverage
        Vec2 corner;    // from the pen on the baseline to the bitmap's top left, in pixels
    };

    static constexpr float kCapHeight = 0.74f;

    /// Throws std::runtime_error when the typeface is not installed.
    Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font();

    float Advance(char32_t character);
    /// The character's shape, grown by `outline` ems all round.
    Glyph Rasterize(char32_t character, int pixelSize, float outline);

private:
    /// Leaves the character's shape in the glyph slot of the face that it returns.
    FT_FaceRec_* Load(char32_t character, int pixelSize);

    FT_LibraryRec_* library = nullptr;
    std::vector<FT_FaceRec_*> faces;
    std::unordered_map<char32_t, float> advances;
};

}  // namespace merrodale
