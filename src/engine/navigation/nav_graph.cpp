/*
 * Turns a level floor plan into a Detour navigation mesh and finds paths on it. ScanCells lays a
 * grid, cuts out obstacles with their clearance and marks the areas; TracePolygons makes polygons
 * of the cells; the constructor packs those into the mesh. Traffic masks travel as Recast area
 * numbers and then as polygon flags, which the search filter tests. The mesh lies near height 0,
 * so FindPath drops y and puts the caller's back at the end.
 */
#include "engine/navigation/nav_graph.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/trigonometric.hpp>
#include <stdexcept>
#include <string>

namespace merrodale {
namespace {

constexpr float kCellSize = 0.25f;
constexpr float kCellHeight = 0.25f;
constexpr int kHeadroomCells = 4;
constexpr int kClimbCells = 1;
constexpr float kOutlineErrorCells = 1.1f;
constexpr int kMaxEdgeCells = 48;
constexpr int kMaxSearchNodes = 4096;
// A way with more polygons or corners than these two limits is cut off at its far end.
constexpr int kMaxPathPolygons = 512;
constexpr int kMaxCorners = 128;

void Require(bool succeeded, const char* problem) {
    if (!succeeded) throw std::runtime_error(std::string("Cannot scan the floor plan: ") + problem);
}

template <typename T>
auto Own(T* object, void (*release)(T*)) {
    return std::unique_ptr<T, void (*)(T*)>(object, release);
}

/// A cell's area number is its mask, so an obstacle is simply ground with no bit set.
void Mark(rcContext& context, const GroundBox& box, GraphMask mask, rcCompactHeightfield& cells) {
    const float yaw = glm::radians(box.yaw);
    // In these pairs y stands for world z. A box of 4 by 2 at 90 degrees gets right (0, -2) and
    // forward (1, 0), so it spans 2 in x and 4 in z.
    const glm::vec2 right = glm::vec2(std::cos(yaw), -std::sin(yaw)) * box.size.x / 2.0f;
    const glm::vec2 forward = glm::vec2(std::sin(yaw), std::cos(yaw)) * box.size.y / 2.0f;
    std::vector<float> outline;
    for (const glm::vec2 corner : {-right - forward, -right + forward, right + forward, right - forward}) {
        outline.insert(outline.end(), {box.centre.x + corner.x, 0, box.centre.y + corner.y});
    }
    // Recast skips cells whose area is already 0, so a later mark never revives blocked ground.
    rcMarkConvexPolyArea(&context, outline.data(), 4, -1, 1, static_cast<unsigned char>(mask & kAnyGraph), cells);
}

auto ScanCells(rcContext& context, const FloorPlan& plan) {
    // The grid starts one cell below zero, so a span from 0 to 1 has its top at height 0.
    const std::array low{plan.min.x, -kCellHeight, plan.min.y};
    const std::array high{plan.max.x, 2.0f, plan.max.y};
    int width = 0;
    int depth = 0;
    // Rounds to whole cells: a side of 10.1 gives 40 cells, and one of 0.1 gives none.
    rcCalcGridSize(low.data(), high.data(), kCellSize, &width, &depth);
    Require(width > 0 && depth > 0, "the floor is empty");

    const auto floor = Own(rcAllocHeightfield(), rcFreeHeightField);
    Require(rcCreateHeightfield(&context, *floor, width, depth, low.data(), high.data(), kCellSize, kCellHeight),
            "the floor is too large");
    for (int z = 0; z < depth; ++z) {
        for (int x = 0; x < width; ++x) {
            rcAddSpan(&context, *floor, x, z, 0, 1, static_cast<unsigned char>(plan.floorMask & kAnyGraph), 0);
        }
    }

    auto cells = Own(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    Require(rcBuildCompactHeightfield(&context, kHeadroomCells, kClimbCells, *floor, *cells), "the floor is too large");
    for (const GroundBox& obstacle : plan.obstacles)
        Mark(context, obstacle, 0, *cells);
    // Obstacles are marked before this to gain clearance, and areas after it so that their borders
    // gain none. The distance is rounded up: 0.6 becomes 3 cells, or 0.75.
    rcErodeWalkableArea(&context, static_cast<int>(std::ceil(plan.clearance / kCellSize)), *cells);
    for (const FloorPlan::Area& area : plan.areas)
        Mark(context, area.box, area.mask, *cells);
    return cells;
}

auto TracePolygons(rcContext& context, rcCompactHeightfield& cells) {
    const auto outlines = Own(rcAllocContourSet(), rcFreeContourSet);
    auto polygons = Own(rcAllocPolyMesh(), rcFreePolyMesh);
    // Each stage reads the result of the one before, so the order is fixed. Regions under 400
    // cells, or 25 square units, are merged into a neighbour of the same area where possible.
    Require(rcBuildDistanceField(&context, cells) && rcBuildRegions(&context, cells, 0, 4, 400) &&
                rcBuildContours(&context, cells, kOutlineErrorCells, kMaxEdgeCells, *outlines) &&
                rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, *polygons),
            "its outlines cannot be traced");
    Require(polygons->npolys > 0, "no ground is left to walk on");
    // The search filter reads flags, not areas; left at zero, every polygon would be refused.
    std::copy_n(polygons->areas, polygons->npolys, polygons->flags);
    return polygons;
}

/// The polygon nearest to `point`, or 0 if the filter admits none; `point` is moved onto it.
dtPolyRef Snap(const dtNavMeshQuery& query, const dtQueryFilter& filter, glm::vec3& point) {
    // Nearly every point is on the graph, so look close by before looking everywhere.
    for (const float reach : {0.05f, 4.0f, 1e5f}) {
        const std::array extents{reach, 2.0f, reach};
        dtPolyRef polygon = 0;
        glm::vec3 nearest{};
        query.findNearestPoly(&point.x, extents.data(), &filter, &polygon, &nearest.x);
        // Polygons are picked by their bounding boxes, so the one found can be farther off than
        // reach while a nearer one lies outside the search box. Such a hit is refused and the next
        // reach tried.
        if (polygon != 0 && std::hypot(nearest.x - point.x, nearest.z - point.z) <= reach) {
            point = nearest;
            return polygon;
        }
    }
    return 0;
}

}  // namespace

NavGraph::NavGraph(const FloorPlan& plan)
    : mesh(dtAllocNavMesh(), dtFreeNavMesh), query(dtAllocNavMeshQuery(), dtFreeNavMeshQuery) {
    rcContext context(false);
    const auto cells = ScanCells(context, plan);
    const auto polygons = TracePolygons(context, *cells);

    dtNavMeshCreateParams source{};
    source.verts = polygons->verts;
    source.vertCount = polygons->nverts;
    source.polys = polygons->polys;
    source.polyAreas = polygons->areas;
    source.polyFlags = polygons->flags;
    source.polyCount = polygons->npolys;
    source.nvp = polygons->nvp;
    std::copy_n(polygons->bmin, 3, source.bmin);
    std::copy_n(polygons->bmax, 3, source.bmax);
    source.cs = kCellSize;
    source.ch = kCellHeight;
    source.buildBvTree = true;

    unsigned char* data = nullptr;
    int size = 0;
    // DT_TILE_FREE_DATA hands data over to the mesh, which frees it with the tile.
    Require(dtCreateNavMeshData(&source, &data, &size) && dtStatusSucceed(mesh->init(data, size, DT_TILE_FREE_DATA)) &&
                dtStatusSucceed(query->init(mesh.get(), kMaxSearchNodes)),
            "it has too many corners");
}

std::vector<glm::vec3> NavGraph::FindPath(glm::vec3 from, glm::vec3 to, GraphMask mask) const {
    dtQueryFilter filter;
    filter.setIncludeFlags(static_cast<unsigned short>(mask & kAnyGraph));
    glm::vec3 start(from.x, 0, from.z);
    glm::vec3 end(to.x, 0, to.z);
    const dtPolyRef first = Snap(*query, filter, start);
    const dtPolyRef last = Snap(*query, filter, end);

    std::array<dtPolyRef, kMaxPathPolygons> corridor;
    int length = 0;
    if (first != 0 && last != 0) {
        // If the end cannot be reached, the corridor stops at the polygon found nearest to it, and
        // the last corner is put on that polygon.
        query->findPath(first, last, &start.x, &end.x, &filter, corridor.data(), &length, kMaxPathPolygons);
    }
    if (length == 0) return {from};

    std::vector<glm::vec3> corners(kMaxCorners);
    int count = 0;
    query->findStraightPath(&start.x, &end.x, corridor.data(), length, &corners[0].x, nullptr, nullptr, &count,
                            kMaxCorners);
    if (count == 0) return {from};
    corners.resize(static_cast<size_t>(count));
    for (glm::vec3& corner : corners)
        corner.y = from.y;
    return corners;
}

}  // namespace merrodale
