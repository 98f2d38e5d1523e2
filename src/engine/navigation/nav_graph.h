#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

class dtNavMesh;
class dtNavMeshQuery;

namespace merrodale {

/// Ground is divided among up to five kinds of traffic, one bit each. An agent uses the ground that shares a bit with
/// it.
using GraphMask = int;
constexpr GraphMask kAnyGraph = 0b11111;

/// A rectangle on the ground, in world x and z, turned by `yaw` degrees about its centre as a node would be.
struct GroundBox {
    glm::vec2 centre{};
    glm::vec2 size{};
    float yaw = 0;
};

/// What a graph is scanned from: a level floor, what stands on it, and the areas that are kept for some traffic.
struct FloorPlan {
    struct Area {
        GroundBox box;
        GraphMask mask = kAnyGraph;
    };

    glm::vec2 min{};
    glm::vec2 max{};
    GraphMask floorMask = kAnyGraph;
    /// How far paths keep from obstacles and from the edge of the floor.
    float clearance = 0.5f;
    std::vector<GroundBox> obstacles{};
    /// A later area replaces an earlier one where they overlap.
    std::vector<Area> areas{};
};

/// The walkable ground of a world. Paths are found in x and z; they keep the height of their start.
class NavGraph {
public:
    /// Throws if the plan leaves no ground to walk on.
    explicit NavGraph(const FloorPlan& plan);

    /// The corners of the shortest way, never empty. An end that is off the graph, or cannot be reached, is replaced by
    /// the nearest place that can.
    std::vector<glm::vec3> FindPath(glm::vec3 from, glm::vec3 to, GraphMask mask = kAnyGraph) const;

private:
    std::unique_ptr<dtNavMesh, void (*)(dtNavMesh*)> mesh;
    std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)> query;
};

}  // namespace merrodale
