/*
 * Looks after one field by showing its lock mark and searching its plots. The search compares
 * squared distances, which gives the same order without a square root, and passes over plots that
 * a worker has reserved.
 */
#include "factory/fields/zone_weed_manager.h"

#include <limits>

#include "engine/scene/node.h"

namespace merrodale {

void ZoneWeedManager::CheckLock() {
    lockedMark.SetActive(IsLocked());
}

void ZoneWeedManager::ResetType() {
    for (ZoneWeed* plot : ZoneWeeds)
        plot->ResetType();
}

ZoneWeed* ZoneWeedManager::FindNearest(Vec3 position, ZONE_WEED_STATE wanted) const {
    ZoneWeed* nearest = nullptr;
    float least = std::numeric_limits<float>::infinity();
    for (ZoneWeed* plot : ZoneWeeds) {
        if (plot->IsLocked || plot->State() != wanted) continue;
        const Vec3 apart = plot->GetNode().Position() - position;
        if (const float squared = glm::dot(apart, apart); squared < least) {
            least = squared;
            nearest = plot;
        }
    }
    return nearest;
}

}  // namespace merrodale
