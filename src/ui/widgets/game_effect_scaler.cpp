/*
 * Loops the scale between 1 and 1 + scaleRange until disabled.
 */
#include "ui/widgets/game_effect_scaler.h"

#include "engine/scene/node.h"

namespace merrodale {

void GameEffectScaler::OnEnable() {
    GetNode().SetLocalScale(1);
    // Comes after the reset, so that a stopped node rests at full size and not where its last
    // pulse was killed.
    if (ForceStop) return;
    sequence = Tween::Sequence(*this)
                   .Append(Tween::Scale(GetNode(), 1 + scaleRange, duration))
                   .Append(Tween::Scale(GetNode(), 1, duration))
                   .SetLoops(Tween::kForever);
}

}  // namespace merrodale
