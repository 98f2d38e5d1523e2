/*
 * Spawns the clerk's model and starts its idle clip; the flag is set first, so later calls return
 * early.
 */
#include "factory/guests/salesclerk.h"

#include <utility>

#include "engine/animation/model_clips.h"
#include "engine/render/model.h"

namespace merrodale {

void Salesclerk::Initialize() {
    if (std::exchange(isInitialize, true)) return;
    ModelClips(SpawnModel(GetNode(), sale).GetNode()).Play("Idle2");
}

}  // namespace merrodale
