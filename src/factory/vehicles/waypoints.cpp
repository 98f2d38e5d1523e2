/*
 * Moves and turns a node towards a waypoint, one frame at a time.
 */
#include "factory/vehicles/waypoints.h"

#include <algorithm>

#include "engine/scene/node.h"

namespace merrodale {

bool DriveTowards(Node& vehicle, const Node& waypoint, Pace pace, float deltaTime) {
    constexpr float kArrivalDistance = 0.1f;
    const Vec3 position = MoveTowards(vehicle.Position(), waypoint.Position(), pace.speed * deltaTime);
    // The cap keeps a long frame from turning past the waypoint: at 7 a second, 0.2 seconds would
    // give 1.4.
    vehicle.SetRotation(Lerp(vehicle.Rotation(), waypoint.Rotation(), std::min(pace.rotateSpeed * deltaTime, 1.0f)));
    vehicle.SetPosition(position);
    return glm::distance(position, waypoint.Position()) < kArrivalDistance;
}

void PlaceAt(Node& vehicle, const Node& waypoint) {
    vehicle.SetPosition(waypoint.Position());
    vehicle.SetRotation(waypoint.Rotation());
}

}  // namespace merrodale
