/*
 * Walks a node along planned corners in the engine's motion phase. A request only records where to
 * go and empties the corners; Move, from a later frame on, plans through RefreshPath, which plans
 * again once the target or the agent has strayed. Corners are stored in reverse, so passing one is
 * a pop from the back.
 */
#include "engine/navigation/nav_agent.h"

#include <algorithm>

#include "engine/navigation/nav_surface.h"
#include "engine/scene/engine.h"

namespace merrodale {
namespace {

/// How far the target, or the agent itself, may be displaced before the path is planned again.
constexpr float kReplanDistance = 0.25f;

}  // namespace

void NavAgent::SetDestination(Vec3 worldPoint) {
    hasDestination = true;
    frameAsked = GetEngine().Frame();
    destination = worldPoint;
    target = nullptr;
    corners.clear();
}

void NavAgent::SetDestination(Node& newTarget, Vec3 offset) {
    // Must come first, since the overload for a point clears target.
    SetDestination(newTarget.Position() + offset);
    target = newTarget;
    targetOffset = offset;
}

void NavAgent::OnEnable() {
    GetEngine().motionPhase.Subscribe(*this, [this](float deltaTime) { Move(deltaTime); });
}

void NavAgent::OnDisable() {
    GetEngine().motionPhase.Unsubscribe(*this);
}

void NavAgent::RefreshPath() {
    const Vec3 position = GetNode().Position();
    const Vec3 wanted = target ? target->Position() + targetOffset : destination;
    // The target is measured from where it was at the last plan, so small steps add up: at 0.1 a
    // frame, the third makes 0.3 and replans.
    const bool isStale =
        glm::distance(wanted, destination) > kReplanDistance || glm::distance(position, lastPosition) > kReplanDistance;
    if (!corners.empty() && !isStale) return;

    destination = wanted;
    const NavGraph* graph = NavSurface::CurrentGraph(GetEngine());
    corners = graph != nullptr ? graph->FindPath(position, destination, graphMask)
                               : std::vector{Vec3(destination.x, position.y, destination.z)};
    std::ranges::reverse(corners);
}

void NavAgent::Move(float deltaTime) {
    if (!hasDestination || !canMove || GetEngine().Frame() == frameAsked) return;
    RefreshPath();

    Node& node = GetNode();
    const Vec3 start = node.Position();
    Vec3 position = start;
    float stride = maxSpeed * deltaTime;
    // One frame may pass several corners: with a stride of 0.3 and a corner 0.1 away, 0.2 is left
    // for the next.
    while (!corners.empty() && glm::distance(position, corners.back()) <= stride) {
        stride -= glm::distance(position, corners.back());
        position = corners.back();
        corners.pop_back();
    }
    if (!corners.empty()) position = MoveTowards(position, corners.back(), stride);

    node.SetPosition(position);
    lastPosition = position;
    if (glm::distance(position, start) > 1e-3f) {
        node.SetRotation(RotateTowards(node.Rotation(), LookRotation(position - start), turnSpeed * deltaTime));
    }
    if (corners.empty()) {
        // Cleared before the call, so that a new request made by a handler is kept.
        hasDestination = false;
        OnTargetReached();
    }
}

}  // namespace merrodale
