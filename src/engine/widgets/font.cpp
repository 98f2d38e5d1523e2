/*
 * Measures and draws single characters with FreeType. Both paths go through Load, which picks a
 * face, sets its size and fills that face's one glyph slot, so a result must be used before the
 * next Load. Advances are cached in ems, while Rasterize draws anew at each call and layers the
 * plain shape over its stroked border.
 */
#include "engine/widgets/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace merrodale {
namespace {

constexpr const char* kTypeface = "/usr/share/fonts/opentype/mplus/Mplus2-ExtraBold.otf";
constexpr const char* kFallback = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr float kFattening = 0.02f;
constexpr int kMeasuringSize = 1000;
constexpr float kSubpixels = 64;

/// Renders the shape into `glyph`, over what it holds. The first call sets its extent.
void Paint(FT_Glyph shape, Font::Glyph& glyph) {
    FT_Glyph rendered = shape;
    // With the destroy flag false, `shape` stays the caller's, and the bitmap made here is freed
    // at the end.
    if (FT_Glyph_To_Bitmap(&rendered, FT_RENDER_MODE_NORMAL, nullptr, false) != 0) return;
    const auto& source = *reinterpret_cast<FT_BitmapGlyph>(rendered);
    const glm::ivec2 size(source.bitmap.width, source.bitmap.rows);
    const Vec2 corner(source.left, -source.top);
    if (glyph.bitmap.pixels.empty()) glyph = {Bitmap(size.x, size.y), corner};

    // Where this bitmap starts within the held one: corners (0, -10) and (-2, -12) give a shift of
    // (2, 2). The loop bounds cut off whatever falls outside the held extent.
    const glm::ivec2 shift(corner - glyph.corner);
    for (int y = std::max(0, -shift.y); y < std::min(size.y, glyph.bitmap.height - shift.y); ++y) {
        for (int x = std::max(0, -shift.x); x < std::min(size.x, glyph.bitmap.width - shift.x); ++x) {
            Pixel& pixel = glyph.bitmap.At(x + shift.x, y + shift.y);
            const auto cover =
                static_cast<uint8_t>(std::min(255, pixel.a + source.bitmap.buffer[y * source.bitmap.pitch + x]));
            pixel = {cover, cover, cover, cover};
        }
    }
    FT_Done_Glyph(rendered);
}

}  // namespace

Font::Font() {
    if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("Cannot start FreeType");
    FT_Face face = nullptr;
    if (FT_New_Face(library, kTypeface, 0, &face) != 0) {
        // The destructor does not run when a constructor throws.
        FT_Done_FreeType(library);
        throw std::runtime_error(std::string("Cannot read the font ") + kTypeface + " (package fonts-mplus)");
    }
    faces.push_back(face);
    if (FT_New_Face(library, kFallback, 0, &face) == 0) faces.push_back(face);
}

Font::~Font() {
    // This closes the faces too.
    FT_Done_FreeType(library);
}

float Font::Advance(char32_t character) {
    const auto [entry, isNew] = advances.try_emplace(character);
    if (isNew) {
        const auto advance = static_cast<float>(Load(character, kMeasuringSize)->glyph->advance.x);
        // FreeType advances are in 64ths of a pixel: 38400 / 64 / 1000 is 0.6 em, and the
        // fattening makes it 0.62.
        entry->second = advance / kSubpixels / kMeasuringSize + kFattening;
    }
    return entry->second;
}

Font::Glyph Font::Rasterize(char32_t character, int pixelSize, float outline) {
    Glyph glyph{};
    FT_Glyph shape = nullptr;
    if (FT_Get_Glyph(Load(character, pixelSize)->glyph, &shape) != 0) return glyph;

    FT_Stroker stroker = nullptr;
    FT_Stroker_New(library, &stroker);
    FT_Stroker_Set(stroker, std::lround((kFattening + outline) * static_cast<float>(pixelSize) * kSubpixels),
                   FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph border = shape;
    if (FT_Glyph_StrokeBorder(&border, stroker, false, false) == 0) {
        // The border goes first because it is the larger, and the first Paint sets the extent.
        Paint(border, glyph);
        FT_Done_Glyph(border);
    }
    Paint(shape, glyph);
    FT_Stroker_Done(stroker);
    FT_Done_Glyph(shape);
    return glyph;
}

FT_Face Font::Load(char32_t character, int pixelSize) {
    // Index 0 means that the face lacks the character.
    const auto found = std::ranges::find_if(faces, [&](FT_Face face) { return FT_Get_Char_Index(face, character); });
    FT_Face face = found == faces.end() ? faces.front() : *found;
    FT_Set_Pixel_Sizes(face, 0, pixelSize);
    FT_Load_Char(face, found == faces.end() ? U'?' : character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP);
    return face;
}

}  // namespace merrodale
