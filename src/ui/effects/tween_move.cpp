/*
 * Runs a move tween on its node and remembers where the node stood at the first Play, so that Stop
 * can put it back.
 */
#include "ui/effects/tween_move.h"

#include "engine/scene/node.h"

namespace merrodale {

void TweenMove::OnCreate() {
    if (settings.playOnCreate) Play();
}

void TweenMove::Play() {
    if (tween.IsPlaying()) return;
    // Recorded once, so that a later Play cannot take a place reached in mid-move for the
    // beginning.
    if (!beginLocalPos) beginLocalPos = GetNode().LocalPosition();
    const auto move = settings.isLocal ? &Tween::LocalMove : &Tween::Move;
    tween = move(GetNode(), settings.target, settings.during)
                .SetEase(settings.cur)
                .SetLoops(settings.loop, settings.loopType);
}

void TweenMove::Stop() {
    tween.Kill();
    if (beginLocalPos) GetNode().SetLocalPosition(*beginLocalPos);
}

}  // namespace merrodale
