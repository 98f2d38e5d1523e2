#include "modes/west_world/west_world_skin.h"

#include "engine/scene/node.h"
#include "engine/widgets/sprite_swap.h"
#include "factory/factory_models.h"
#include "factory/figures/dressed.h"
#include "ui/kit/theme.h"

namespace merrodale {
namespace {

std::string FrontierSprite(const std::string& sprite) {
    for (const char* own : {"coin", "hire_card", "money_bag", "manager", "awning", "skyline"}) {
        if (sprite == own) return "westworld_" + sprite;
    }
    if (sprite == "leaf_pattern") return "westworld_planks";
    if (sprite.find("theme=") != std::string::npos) return sprite;
    if (sprite.starts_with("model:machines/")) return FactoryModels(true).Dressed(sprite);
    for (const char* folder : {"model:figures/", "model:vehicles/", "model:treasure/"}) {
        if (sprite.starts_with(folder)) return Dressed(sprite, true);
    }
    return sprite;
}

}  // namespace

void AddWestWorldSkin(Node& root) {
    using namespace kit;
    Theme theme = Theme::Standard();
    // The tones that carry a meaning (buy, advert, rarity) keep their hues.
    theme.swatches[kBlue] = Hexes(0x6FCBD0, 0x2F93AC, 0x226F88, 0x17485C);
    theme.swatches[kIndigo] = Hexes(0xD89A58, 0xA9642F, 0x80451F, 0x58290F);
    theme.swatches[kGrey] = Hexes(0xD9CDBE, 0xAC9A88, 0x86725F, 0x574434);
    theme.swatches[kNavy] = Hexes(0x4E2C1A, 0x663B22, 0x3B2012, 0x30190D);
    // Text on the light plates is in saddle browns: 0x945425 plain, and the captions 0x915200 on paper and 0xBD7139 on
    // white. A price beyond reach stays 0xEA0048, as on the main map.
    theme.swatches[kPaper] = Hexes(0xFCE9C0, 0xF2D29A, 0xD2A566, 0x915200);
    theme.swatches[kWhite] = Hexes(0xFFF9E8, 0xFFF0D0, 0xD9AC6C, 0xBD7139);
    theme.swatches[kLilac] = Hexes(0xFFE2C4, 0xFAC99C, 0xDC9660, 0x915200);
    theme.ink = Color::Hex(0x3B2012);
    theme.paperText = Color::Hex(0x945425);
    theme.dimming = Color::Hex(0x2A140A, 0.68f);
    theme.pageTop = Color::Hex(0x9A5A2C);
    theme.pageBottom = Color::Hex(0x552B14);
    theme.frameTone = kIndigo;
    root.Add<Skin>(std::move(theme));
    root.Add<SpriteSwap>(FrontierSprite);
}

}  // namespace merrodale
