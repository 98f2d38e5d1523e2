/*
 * Moves the belts by a tween that repeats forever and writes its progress into the shared
 * material's texture offset.
 */
#include "factory/props/conveyor.h"

#include "engine/animation/tween.h"
#include "engine/render/material.h"
#include "engine/scene/engine.h"

namespace merrodale {

void Conveyor::OnStart() {
    // Linear easing keeps the speed even across repeats.
    Tween::Progress(*this, animatorTime, [this](float offset) { SetOffset(offset); })
        .SetEase(Ease::Linear)
        .SetLoops(Tween::kForever);
}

void Conveyor::SetOffset(float offset) const {
    GetEngine().Service<SharedMaterials>().Get("belt").textureOffset = {0, offset};
}

}  // namespace merrodale
