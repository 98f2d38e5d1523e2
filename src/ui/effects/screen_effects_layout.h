#pragma once

#include "infrastructure/channels/effect_channels.h"
#include "ui/kit/element.h"

namespace merrodale {

/// A burst of stars over the middle of whatever holds it. Its ClipPlayer has the clips of assets/clips/bursts.json;
/// "jingli" celebrates a level-up on a page. Keep it hidden while it is not playing.
kit::Element StarBurst();

/// These add a layer to a canvas, which hears its channel. Rewards fly to the icons of `currencyBar`.
void AddFlyIns(Node& canvas, Node& currencyBar, bool isInWestWorld, ShowCollectionEffectSE& showCollectionEffectSE);
void AddBursts(Node& canvas, LevelUpAnimationSE& levelUpAnimationSE, LevelUpAnimationSE& buttonAnimationSE);

}  // namespace merrodale
