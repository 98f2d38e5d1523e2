#pragma once

#include "engine/navigation/nav_agent.h"

namespace merrodale {

/// The agent of everything in the factory that finds its own way: vehicles, field workers and guests.
class AIPathFinding : public NavAgent {
public:
    AIPathFinding(float speed, GraphMask ground) {
        maxSpeed = speed;
        graphMask = ground;
    }

    /// Once for each destination reached.
    Channel<>& OnTargetReachedEvent = arrived;
};

}  // namespace merrodale
