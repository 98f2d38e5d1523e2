/*
 * Each run first sets the train back to its start, since a finished run leaves it at the end.
 */
#include "factory/props/high_speed_train.h"

#include "engine/animation/tween.h"
#include "engine/scene/node.h"

namespace merrodale {

void HighSpeedTrain::OnStart() {
    DoMove();
    Every(interval, interval, [this] { DoMove(); });
}

void HighSpeedTrain::DoMove() {
    GetNode().SetLocalPosition(start);
    Tween::LocalMove(GetNode(), end, durtain).SetEase(Ease::Linear);
}

}  // namespace merrodale
