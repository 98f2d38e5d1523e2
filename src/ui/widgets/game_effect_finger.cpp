/*
 * Loops a move to the offset and back, 0.8 s a cycle, until the component is disabled.
 */
#include "ui/widgets/game_effect_finger.h"

#include "engine/scene/node.h"

namespace merrodale {

void GameEffectFinger::OnEnable() {
    constexpr float kSeconds = 0.4f;
    Node& node = GetNode();
    // Remembered once, because a disable in mid-move leaves the node displaced and a fresh reading
    // would let its resting place drift.
    if (!startPosition) startPosition = node.LocalPosition();
    node.SetLocalPosition(*startPosition);
    sequenceFinger = Tween::Sequence(*this)
                         .Append(Tween::LocalMove(node, *startPosition + offsetPosition, kSeconds))
                         .Append(Tween::LocalMove(node, *startPosition, kSeconds))
                         .SetLoops(Tween::kForever);
}

}  // namespace merrodale
