#pragma once

#include <climits>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/widgets/geometry.h"

namespace merrodale {

class AssetLibrary;
class Engine;

/// Makes square pictures for the sprite names that begin with some prefix. It is given the rest of the name.
struct SpriteSource {
    /// Must work without GL.
    std::function<bool(const std::string& name)> has;
    /// Premultiplied. It is called in the middle of a frame, and must leave GL as it found it.
    std::function<Bitmap(const std::string& name, int side)> draw;
};

/// The service that knows every sprite. "model:" and a model's name is a picture of that model. One in assets/sprites
/// goes by its file's bare name, whatever its folder, and the width and height of its <svg> element are its own size in
/// canvas units. Sprites are drawn without outlines and get one in ink here, unless that element says
/// data-outline="none". A soft one may say data-sharpness="128": it gains nothing from more pixels than that.
class SpriteLibrary {
public:
    struct Picture {
        Bitmap bitmap;  // premultiplied
        Rect quad;      // what it covers, in fractions of the sprite; the outline reaches outside
    };

    /// Throws AssetError when two files share a name.
    explicit SpriteLibrary(Engine& engine);

    void AddSource(std::string prefix, SpriteSource source);

    bool Has(const std::string& name) { return Find(name) != nullptr; }
    /// As Has, but logs an error when it has not.
    bool Require(const std::string& name);
    /// What <sprite=index> shows, by assets/sprites/inline.json. Logs an error and gives "" for a bad index.
    std::string InlineSprite(int index);
    std::vector<std::string> FileSprites() const;
    bool IsFromSource(const std::string& name) const { return !paths.contains(name); }

    /// These are for sprites that exist. The longer side takes `pixels`, and shows at about `units`.
    Vec2 NativeSize(const std::string& name) { return Find(name)->size; }
    int MostPixels(const std::string& name) { return Find(name)->mostPixels; }
    Picture Rasterize(const std::string& name, int pixels, float units);

private:
    struct Sprite {
        Vec2 size;
        bool outlined = true;
        std::function<Bitmap(glm::ivec2 size)> draw;
        int mostPixels = INT_MAX;
    };

    const Sprite* Find(const std::string& name);
    std::optional<Sprite> Load(const std::string& name) const;

    const AssetLibrary& assets;
    std::map<std::string, std::string> paths;
    std::map<std::string, SpriteSource> sources;
    std::map<std::string, Sprite> sprites;
    std::vector<std::string> inlineSprites;
};

}  // namespace merrodale
