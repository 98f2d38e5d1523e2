#include "ui/widgets/icon_shake.h"

#include "engine/animation/tween.h"
#include "engine/core/random.h"
#include "engine/scene/engine.h"

namespace merrodale {

void IconShake::OnInterval() {
    // With an interval of 5, a start of 7 gives the first wobble at the third call, when the count
    // reaches 10.
    if (!intervalCount) intervalCount = GetEngine().GetRandom().IntBetween(1, 99);
    if (++*intervalCount % interval == 0) Shake();
}

void IconShake::Shake() {
    if (relatedObj != nullptr && !relatedObj->IsActive()) return;
    // A wobble cut short can leave the node tilted, so the next one starts from no rotation.
    Tween::KillAll(GetNode());
    GetNode().SetLocalRotation(kNoRotation);
    Tween::ShakeRotation(GetNode(), {0, 0, angleRange}, tweenInterval);
}

}  // namespace merrodale
