/*
 * Finds sprites by name and draws them at the pixel size asked for. The constructor only indexes
 * the files, registers the model pictures and reads the list of inline sprites. Find then loads a
 * sprite's description on first use and keeps it, with Load trying the prefixed sources before the
 * files. Rasterize runs the kept drawing function anew on each call and adds the outline, so it
 * caches no pictures.
 */
#include "engine/widgets/sprite_library.h"

#include <SDL_image.h>

#include <algorithm>
#include <charconv>
#include <cstring>

#include "engine/content/asset_library.h"
#include "engine/render/models/model_library.h"
#include "engine/render/renderer.h"
#include "engine/scene/engine.h"
#include "engine/widgets/sprite_outline.h"

namespace merrodale {
namespace {

constexpr const char* kInlineSheet = "sprites/inline.json";
constexpr const char* kSharpness = "data-sharpness";
constexpr float kSourcePictureSize = 256;
constexpr Pixel kOutlineInk{0x25, 0x23, 0x50, 0xFF};

// The outline is 4% of the shown size within bounds: 100 units get 4, while 50 get 2.2 and 200 get
// 4.5.
float OutlineUnits(float shownUnits) {
    return std::clamp(shownUnits * 0.04f, 2.2f, 4.5f);
}

float LengthOf(std::string_view element, const std::string& attribute, const std::string& path) {
    // The leading space keeps "width" from matching inside "stroke-width". Only the number at the
    // start of the value is read, so "24px" gives 24; a missing, unreadable or zero length leaves
    // nothing above 0 and throws.
    const std::string opening = " " + attribute + "=\"";
    float length = 0;
    if (const size_t at = element.find(opening); at != std::string_view::npos) {
        std::from_chars(element.data() + at + opening.size(), element.data() + element.size(), length);
    }
    if (!(length > 0)) throw AssetError(path + ": the <svg> element needs a " + attribute);
    return length;
}

Bitmap RasterizeSvg(const std::string& svg, const std::string& path, glm::ivec2 size) {
    SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(IMG_LoadSizedSVG_RW(stream, size.x, size.y),
                                                                           SDL_FreeSurface);
    // The loader does not close the stream it is given, so that is done here, whether or not it
    // succeeded.
    SDL_RWclose(stream);
    if (!surface) throw AssetError(path + ": " + SDL_GetError());

    Bitmap bitmap(surface->w, surface->h);
    for (int y = 0; y < bitmap.height; ++y) {
        // Rows are copied one by one because the surface's pitch may exceed the width of its
        // pixels.
        const auto* row = static_cast<const char*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch;
        std::memcpy(&bitmap.At(0, y), row, bitmap.width * sizeof(Pixel));
    }
    Premultiply(bitmap);
    return bitmap;
}

SpriteSource ModelPictures(Engine& engine) {
    return {.has =
                [&engine](const std::string& name) {
                    // What follows a "?" does not count towards whether the model exists, but
                    // DrawModel is given the whole name.
                    return engine.Service<ModelLibrary>().Exists(name.substr(0, name.find('?')));
                },
            .draw = [&engine](const std::string& name,
                              int side) { return engine.Service<Renderer>().DrawModel(name, side); }};
}

}  // namespace

SpriteLibrary::SpriteLibrary(Engine& engine) : assets(engine.Assets()) {
    for (const std::string& path : assets.List("sprites", ".svg")) {
        const auto [entry, isNew] = paths.emplace(std::filesystem::path(path).stem().string(), path);
        if (!isNew) throw AssetError(path + ": " + entry->second + " has the same name");
    }
    AddSource("model:", ModelPictures(engine));
    const Json sheet = assets.ReadJson(kInlineSheet);
    Within(kInlineSheet, [&] {
        for (const Json& name : sheet.AsArray()) {
            inlineSprites.push_back(name.AsString());
        }
    });
}

void SpriteLibrary::AddSource(std::string prefix, SpriteSource source) {
    // A second source for the same prefix replaces the first, though sprites already loaded keep
    // the drawing function they were given.
    sources[std::move(prefix)] = std::move(source);
}

bool SpriteLibrary::Require(const std::string& name) {
    const bool has = Has(name);
    if (!has) LogError("Missing sprite \"{}\"", name);
    return has;
}

std::string SpriteLibrary::InlineSprite(int index) {
    if (index < 0 || index >= std::ssize(inlineSprites)) {
        LogError("Missing inline sprite {}", index);
        return {};
    }
    return Require(inlineSprites[index]) ? inlineSprites[index] : std::string();
}

std::vector<std::string> SpriteLibrary::FileSprites() const {
    std::vector<std::string> names;
    for (const auto& [name, path] : paths) {
        names.push_back(name);
    }
    return names;
}

SpriteLibrary::Picture SpriteLibrary::Rasterize(const std::string& name, int pixels, float units) {
    const Sprite& sprite = *Find(name);
    const auto longerSide = static_cast<float>(pixels);
    // The longer side gets the pixels and the other follows in proportion, rounded up: a 64 by 32
    // sprite at 128 pixels is drawn at 128 by 64. The name must exist, since Find's result is used
    // unchecked.
    Bitmap bitmap = sprite.draw(glm::ceil(sprite.size * longerSide / std::max(sprite.size.x, sprite.size.y)));
    if (!sprite.outlined) return {std::move(bitmap), {{0, 0}, {1, 1}}};

    const Vec2 bare(bitmap.width, bitmap.height);
    // The width is chosen in units and converted to pixels: 200 pixels shown at 100 units get 4 *
    // 200 / 100 = 8. The bitmap grows to 216, and the quad to 1.08 of the sprite around its
    // middle.
    bitmap = Outlined(bitmap, OutlineUnits(units) * longerSide / units, kOutlineInk);
    const Vec2 grown = Vec2(bitmap.width, bitmap.height) / bare;
    return {std::move(bitmap), Rect::Around({0.5f, 0.5f}, grown)};
}

const SpriteLibrary::Sprite* SpriteLibrary::Find(const std::string& name) {
    if (const auto found = sprites.find(name); found != sprites.end()) return &found->second;
    // Only successes are kept, so a name that failed is looked up again next time. The map never
    // moves its entries, which keeps returned pointers valid as others are added.
    std::optional<Sprite> loaded = Load(name);
    return loaded ? &sprites.emplace(name, std::move(*loaded)).first->second : nullptr;
}

std::optional<SpriteLibrary::Sprite> SpriteLibrary::Load(const std::string& name) const {
    for (const auto& [prefix, source] : sources) {
        // The first matching prefix settles the matter: if its source lacks the name, the files
        // are not tried. The map is sorted, so of two prefixes that both match, the shorter wins.
        if (!name.starts_with(prefix)) continue;
        const std::string rest = name.substr(prefix.size());
        if (!source.has(rest)) return std::nullopt;
        return Sprite{Vec2(kSourcePictureSize), true,
                      [draw = source.draw, rest](glm::ivec2 size) { return draw(rest, size.x); }};
    }

    const auto found = paths.find(name);
    if (found == paths.end()) return std::nullopt;
    const std::string& path = found->second;
    const std::string svg = assets.ReadText(path);
    // Without an "<svg" the search gives npos, which min turns into an empty element; LengthOf
    // then throws an AssetError that names the file.
    std::string_view element = std::string_view(svg).substr(std::min(svg.find("<svg"), svg.size()));
    element = element.substr(0, element.find('>'));
    const bool isSoft = element.find(kSharpness) != std::string_view::npos;
    return Sprite{{LengthOf(element, "width", path), LengthOf(element, "height", path)},
                  element.find("data-outline=\"none\"") == std::string_view::npos,
                  [svg, path](glm::ivec2 size) { return RasterizeSvg(svg, path, size); },
                  isSoft ? static_cast<int>(LengthOf(element, kSharpness, path)) : INT_MAX};
}

}  // namespace merrodale
