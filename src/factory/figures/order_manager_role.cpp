/*
 * Keeps a standing manager moving by drawing a new clip whenever the last has ended.
 */
#include "factory/figures/order_manager_role.h"

#include "engine/animation/model_clips.h"
#include "engine/core/random.h"
#include "engine/scene/engine.h"

namespace merrodale {

void OrderManagerRole::OnCreate() {
    animation = &ModelClips(GetNode());
}

void OrderManagerRole::OnUpdate(float) {
    if (!animation->IsPlaying()) PlayAnim();
}

void OrderManagerRole::PlayAnim() {
    // Draws of 0 to 2 idle and higher ones act. The clip must not loop, or OnUpdate would never
    // draw again.
    animation->Play(GetEngine().GetRandom().IntBetween(0, 9) > 2 ? "Action" : "Idle", false);
}

}  // namespace merrodale
