/*
 * Keeps the enabled surfaces in a service of the engine, in the order they were enabled; the last
 * supplies the graph, and disabling it brings back the one before.
 */
#include "engine/navigation/nav_surface.h"

#include "engine/scene/engine.h"

namespace merrodale {
namespace {

struct LiveSurfaces : std::vector<const NavSurface*> {};

}  // namespace

const NavGraph* NavSurface::CurrentGraph(Engine& engine) {
    const auto& surfaces = engine.Service<LiveSurfaces>();
    return surfaces.empty() ? nullptr : &surfaces.back()->graph;
}

void NavSurface::OnEnable() {
    GetEngine().Service<LiveSurfaces>().push_back(this);
}

void NavSurface::OnDisable() {
    std::erase(GetEngine().Service<LiveSurfaces>(), this);
}

}  // namespace merrodale
