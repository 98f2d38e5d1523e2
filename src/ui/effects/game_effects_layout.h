#pragma once

#include "infrastructure/channels/effect_channels.h"

namespace merrodale {

/// Adds the GameEffectManager, with the look of every effect, as a child that hears the channel.
void AddGameEffects(Node& root, GameEffectManagerSE& gameEffectManagerSE);

}  // namespace merrodale
