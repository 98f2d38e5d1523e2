#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace merrodale {

/// A box in the space of its node that rays can hit and trigger bodies can touch, while it is live. It stops nothing.
class BoxCollider : public Component {
public:
    /// Trigger bodies look for the `tag`.
    explicit BoxCollider(Vec3 size, Vec3 centre = Vec3(0), std::string tag = {})
        : size(size), centre(centre), tag(std::move(tag)) {}

    /// The live colliders with this tag, oldest first.
    static const std::vector<BoxCollider*>& Tagged(Engine& engine, const std::string& tag);

    const std::string& Tag() const { return tag; }
    Vec3 WorldCentre() const;
    /// The share of `travel` after which something setting off from `start` first touches the box, if it ever does. The
    /// columns of `halfAxes` make that something a box; all is in world space.
    std::optional<float> Sweep(Vec3 start, Vec3 travel, const glm::mat3& halfAxes = glm::mat3(0)) const;

    void OnEnable() override;
    void OnDisable() override;

    Vec3 size;
    Vec3 centre;

private:
    std::string tag;
};

struct RayHit {
    BoxCollider* collider;
    Vec3 point;
    float distance;
};

/// Every collider on the ray, nearest first. Bit n of the mask admits layer n.
std::vector<RayHit> Raycast(Engine& engine, Vec3 origin, Vec3 direction, float maxDistance,
                            std::uint32_t layerMask = ~0U);

}  // namespace merrodale
