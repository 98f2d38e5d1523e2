/*
 * Builds the effect requests: two that start an effect, with a text or an amount, and one that
 * ends it.
 */
#include "infrastructure/channels/effect_channels.h"

#include "engine/scene/node.h"
#include "infrastructure/helpers/number_text.h"
#include "infrastructure/helpers/text_icons.h"

namespace merrodale {

GameEffectManagerSEArg::GameEffectManagerSEArg(GAME_EFFECT_TYPE type, Vec3 position, std::string content,
                                               float interval, Node* owner)
    : Type(type), Position(position), Content(std::move(content)), interval(interval), owner(owner) {}

// Joins the icon's sprite tag, a space and the shortened count into one text, then delegates to
// the text constructor.
GameEffectManagerSEArg::GameEffectManagerSEArg(GAME_EFFECT_TYPE type, Vec3 position, int icon, double count,
                                               float interval, Node* owner)
    : GameEffectManagerSEArg(type, position, SpriteTag(icon) + " " + ToShortString(count), interval, owner) {}

// Only the type, the owner and isClose matter here; the rest keeps its defaults.
GameEffectManagerSEArg::GameEffectManagerSEArg(GAME_EFFECT_TYPE type, Node* owner)
    : Type(type), isClose(true), owner(owner) {}

}  // namespace merrodale
