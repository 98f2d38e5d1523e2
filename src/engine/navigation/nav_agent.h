#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/channel.h"
#include "engine/core/math.h"
#include "engine/navigation/nav_graph.h"
#include "engine/scene/component.h"

namespace merrodale {

/// Walks or drives its node to a destination over the current `NavSurface`, facing the way it goes.
///
/// Every request ends in exactly one arrival, on a later frame, unless another request replaces it first. That holds
/// when the agent is there already, and when the destination cannot be reached: it then stops as near as it can get.
/// Agents pass through each other, so none is ever stuck. A hidden agent waits, like one that cannot move.
class NavAgent : public Component {
public:
    void SetDestination(Vec3 worldPoint);
    /// Follows the target, should it move before the agent arrives. The offset is in world axes.
    void SetDestination(Node& target, Vec3 offset = Vec3(0));
    /// Drops the request, with no arrival.
    void ClearDestination() { hasDestination = false; }
    bool HasDestination() const { return hasDestination; }

    float maxSpeed = 3;
    /// Degrees a second. Turning never slows the agent.
    float turnSpeed = 540;
    bool canMove = true;
    GraphMask graphMask = kAnyGraph;
    /// Raised by `OnTargetReached`; a handler may set the next destination.
    Channel<> arrived;

    void OnEnable() override;
    void OnDisable() override;

protected:
    virtual void OnTargetReached() { arrived.Raise(); }

private:
    void Move(float deltaTime);
    void RefreshPath();

    bool hasDestination = false;
    std::uint64_t frameAsked = 0;
    Vec3 destination{0};
    Handle<Node> target;
    Vec3 targetOffset{0};
    /// The corners still to pass, the next one last; empty until planned.
    std::vector<Vec3> corners;
    /// Where the agent left its node, to notice that somebody else has moved it.
    Vec3 lastPosition{0};
};

}  // namespace merrodale
