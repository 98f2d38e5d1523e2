#pragma once

namespace merrodale {

class Node;

/// How a road vehicle follows its waypoints.
struct Pace {
    /// Units a second.
    float speed = 10;
    /// The share of the way to a waypoint's rotation that it turns in a second, so turns ease out.
    float rotateSpeed = 7;
};

/// One frame of driving towards a waypoint while turning to that waypoint's rotation. True once it is there.
bool DriveTowards(Node& vehicle, const Node& waypoint, Pace pace, float deltaTime);

void PlaceAt(Node& vehicle, const Node& waypoint);

}  // namespace merrodale
