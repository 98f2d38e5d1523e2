/*
 * Keeps the enabled colliders in lists by tag, held by an engine service, and tests them against
 * moving points or boxes. `OnEnable` and `OnDisable` maintain the lists, `Tagged` exposes one of
 * them, and `Raycast` runs `Sweep` over them all.
 */
#include "engine/world/box_collider.h"

#include <algorithm>
#include <map>

#include "engine/scene/engine.h"

namespace merrodale {
namespace {

struct LiveColliders {
    std::map<std::string, std::vector<BoxCollider*>> byTag;
};

}  // namespace

const std::vector<BoxCollider*>& BoxCollider::Tagged(Engine& engine, const std::string& tag) {
    return engine.Service<LiveColliders>().byTag[tag];
}

Vec3 BoxCollider::WorldCentre() const {
    return GetNode().ToWorld(centre);
}

std::optional<float> BoxCollider::Sweep(Vec3 start, Vec3 travel, const glm::mat3& halfAxes) const {
    const glm::mat3 toWorld(GetNode().WorldMatrix());
    // A node scaled to zero on some axis has no inverse matrix, so it cannot be hit.
    if (glm::determinant(toWorld) == 0) return std::nullopt;
    const glm::mat3 toLocal = glm::inverse(toWorld);
    const Vec3 from = toLocal * (start - WorldCentre());
    const Vec3 step = toLocal * travel;
    const glm::mat3 other = toLocal * halfAxes;
    // Growing this box by the mover's extent along each local axis reduces the mover to a point.
    const Vec3 reach = size / 2.0f + glm::abs(other[0]) + glm::abs(other[1]) + glm::abs(other[2]);

    // Narrows the share of travel spent between each pair of faces. From x = -5 with a step of 10
    // and a reach of 1, the point is inside from 0.4 to 0.6, so the result is 0.4. A start inside
    // the box gives 0.
    float entry = 0;
    float exit = 1;
    for (int axis = 0; axis < 3; ++axis) {
        if (step[axis] == 0) {
            if (std::abs(from[axis]) > reach[axis]) return std::nullopt;
            continue;
        }
        const float low = (-reach[axis] - from[axis]) / step[axis];
        const float high = (reach[axis] - from[axis]) / step[axis];
        entry = std::max(entry, std::min(low, high));
        exit = std::min(exit, std::max(low, high));
    }
    return entry <= exit ? std::optional(entry) : std::nullopt;
}

void BoxCollider::OnEnable() {
    GetEngine().Service<LiveColliders>().byTag[tag].push_back(this);
}

void BoxCollider::OnDisable() {
    std::erase(GetEngine().Service<LiveColliders>().byTag[tag], this);
}

std::vector<RayHit> Raycast(Engine& engine, Vec3 origin, Vec3 direction, float maxDistance, std::uint32_t layerMask) {
    // A zero direction gives no travel, so only boxes around the origin are hit, at distance 0.
    const Vec3 travel = NormalizeOrZero(direction) * maxDistance;
    std::vector<RayHit> hits;
    for (const auto& [tag, colliders] : engine.Service<LiveColliders>().byTag) {
        for (BoxCollider* collider : colliders) {
            if ((layerMask >> collider->GetNode().Layer() & 1U) == 0) continue;
            if (const auto share = collider->Sweep(origin, travel)) {
                hits.push_back({collider, origin + travel * *share, maxDistance * *share});
            }
        }
    }
    std::ranges::stable_sort(hits, {}, &RayHit::distance);
    return hits;
}

}  // namespace merrodale
