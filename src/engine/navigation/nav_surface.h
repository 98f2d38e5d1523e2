#pragma once

#include "engine/navigation/nav_graph.h"
#include "engine/scene/component.h"

namespace merrodale {

/// Gives a scene its walkable ground. Agents use the surface that was enabled last; with none they go straight.
class NavSurface : public Component {
public:
    explicit NavSurface(const FloorPlan& plan) : graph(plan) {}

    static const NavGraph* CurrentGraph(Engine& engine);

    /// Agents that are under way keep their paths.
    void Scan(const FloorPlan& plan) { graph = NavGraph(plan); }

    void OnEnable() override;
    void OnDisable() override;

private:
    NavGraph graph;
};

}  // namespace merrodale
