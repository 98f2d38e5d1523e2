/*
 * Supplies the festival's posters and clips to the sprite library and builds the names of its
 * pictures, portraits and models. The printer fills its table with the same naming functions that
 * callers use, so a request is answered by looking its name up again. Poster models are rendered
 * on demand, and a clip is cropped out of a larger poster.
 */
#include "modes/festival/festival_art.h"

#include <map>
#include <memory>
#include <optional>

#include "engine/core/format.h"
#include "engine/render/models/model_library.h"
#include "engine/render/renderer.h"
#include "engine/scene/engine.h"
#include "engine/widgets/sprite_library.h"
#include "modes/festival/festival_data.h"

namespace merrodale {

namespace {

constexpr const char* kPosterPrefix = "khj";
constexpr int kClipsAcross = 3;

/// Draws posters and their clips. Nine clips are shown at once, so it keeps the poster that it last cut one from.
class PosterPrinter {
public:
    explicit PosterPrinter(Engine& engine) : engine(engine) {
        for (const auto type : EnumValues<FESTIVAL_ORDER_TYPE>()) {
            cuts[FestivalPicture(type)] = {type, std::nullopt};
            for (int slot = 0; slot < FestivalData::kClipSlots; ++slot) {
                // Slots count from 0 but names from 1, so slot 4 of the type with value 0 is
                // entered as khj1_5.
                cuts[FestivalClipPicture(type, slot)] = {type, slot};
            }
        }
    }

    bool Has(const std::string& sprite) const { return cuts.contains(sprite); }

    Bitmap Draw(const std::string& sprite, int side) {
        // A name outside the table throws here, so Has must have accepted it first.
        const auto [type, slot] = cuts.at(sprite);
        if (!slot) return DrawPoster(type, side);
        // A clip of side 100 is cut from a sheet of side 300. The width is compared too, since the
        // same poster may be wanted at another size.
        if (sheetType != type || sheet.width != side * kClipsAcross) {
            sheet = DrawPoster(type, side * kClipsAcross);
            sheetType = type;
        }
        // Slot 5 at side 100 gives column 2 and row 1, so the cut starts at 200, 100.
        return sheet.Cropped(*slot % kClipsAcross * side, *slot / kClipsAcross * side, side, side);
    }

private:
    struct Cut {
        FESTIVAL_ORDER_TYPE type;
        std::optional<int> slot;
    };

    Bitmap DrawPoster(FESTIVAL_ORDER_TYPE type, int side) const {
        const std::string poster = Format("festival/poster_{0}", ToInt(type) + 1);
        const bool isPresent = engine.Service<ModelLibrary>().Exists(poster);
        return engine.Service<Renderer>().DrawModel(isPresent ? poster : "festival/poster_plain", side);
    }

    Engine& engine;
    std::map<std::string, Cut> cuts;
    Bitmap sheet;
    FESTIVAL_ORDER_TYPE sheetType{};
};

}  // namespace

std::string FestivalPicture(FESTIVAL_ORDER_TYPE type) {
    return Format("{0}{1}", kPosterPrefix, ToInt(type) + 1);
}

std::string FestivalClipPicture(FESTIVAL_ORDER_TYPE type, int slot) {
    return Format("{0}_{1}", FestivalPicture(type), slot + 1);
}

void AddFestivalPictures(Engine& engine) {
    // Both callbacks hold the printer, which therefore outlives this call and shares one table and
    // one sheet between them.
    const auto printer = std::make_shared<PosterPrinter>(engine);
    engine.Service<SpriteLibrary>().AddSource(
        kPosterPrefix,
        {.has = [printer](const std::string& rest) { return printer->Has(kPosterPrefix + rest); },
         .draw = [printer](const std::string& rest, int side) { return printer->Draw(kPosterPrefix + rest, side); }});
}

std::string FestivalClientPortrait(int personId) {
    return Format("model:festival/client_{0}?view=portrait", personId);
}

std::string FestivalPieceModel(FESTIVAL_ORDER_TYPE type) {
    return Format("festival/piece_{0}", ToInt(type) + 1);
}

}  // namespace merrodale
