/*
 * Turns the floor plan into the ground description that routes are searched on. Whatever blocks
 * everyone becomes a turned box in Obstacles, and ground that only vehicles must avoid becomes an
 * area with the people's mask in PeopleOnlyAreas. WalkableGround joins the two with the bounds and
 * the clearance. The plan's x and z become the x and y of the flat vectors throughout.
 */
#include "factory/plan/plan_navigation.h"

#include "engine/core/math.h"
#include "factory/plan/factory_plan.h"

namespace merrodale {
namespace {

/// Half a vehicle's width.
constexpr float kClearance = 0.7f;
constexpr float kWallThickness = 0.4f;
constexpr float kBeltWidth = 1.1f;
constexpr Vec2 kMachineSize{3.6f, 2.8f};
constexpr Vec2 kCounterSize{2.4f, 1};

GroundBox BoxAt(const plan::Spot& spot, Vec2 size) {
    return {{spot.x, spot.z}, size, spot.yaw};
}

GroundBox BoxOf(const plan::Wall& wall) {
    const Vec2 start{wall.start.x, wall.start.z};
    const Vec2 end{wall.end.x, wall.end.z};
    // The thickness is added to both axes: a wall from (2, 3) to (8, 3) gets its middle at (5, 3)
    // and a size of 6.4 by 0.4. The extra 0.2 at each end also fills the corners where walls meet.
    // The size stays positive only because walls run east or south.
    return {(start + end) / 2.0f, end - start + kWallThickness};
}

GroundBox BoxOf(const plan::Belt& belt) {
    // A belt is given by its start, but a box by its middle, hence the half length along the
    // belt's direction. At yaw 90, a belt of length 10 has its middle 5 to the east of its start.
    const Vec3 middle = belt.start.Position() + FromEuler({0, belt.start.yaw, 0}) * kForward * (belt.length / 2);
    return {{middle.x, middle.z}, {kBeltWidth, belt.length}, belt.start.yaw};
}

std::optional<Vec2> FootprintOf(plan::Stand stand) {
    switch (stand) {
        case plan::Stand::PALLET: return Vec2(3, 2.3f);
        case plan::Stand::TRAY: return Vec2(3, 1.6f);
        case plan::Stand::SHELF: return Vec2(4.4f, 0.9f);
        case plan::Stand::NONE:
        // An outlet needs no box of its own, since the box of its machine is already in the list.
        case plan::Stand::OUTLET: break;
    }
    return std::nullopt;
}

std::vector<GroundBox> Obstacles(const FactoryPlan& plan, ZONE_LAYER_TYPE layout) {
    std::vector<GroundBox> boxes;
    for (const plan::Wall& wall : plan.walls)
        boxes.push_back(BoxOf(wall));
    for (const plan::Belt& belt : plan.belts)
        boxes.push_back(BoxOf(belt));
    for (const plan::Spot& machine : plan.machines)
        boxes.push_back(BoxAt(machine, kMachineSize));
    for (const plan::SalesPoint& sales : plan.shop.counters)
        boxes.push_back(BoxAt(sales.counter, kCounterSize));
    for (const plan::Store& store : plan.stores) {
        // The box goes round the goods at `stack`, not round the store's node at `origin`, which
        // may lie elsewhere.
        if (const auto size = FootprintOf(store.stand)) boxes.push_back(BoxAt(store.stack, *size));
    }
    for (const auto* props : {&plan.props, &plan.Layout(layout)}) {
        for (const plan::Prop& prop : *props)
            boxes.push_back(BoxAt(prop.spot, {prop.width, prop.depth}));
    }
    return boxes;
}

std::vector<FloorPlan::Area> PeopleOnlyAreas(const FactoryPlan& plan) {
    using enum plan::FloorKind;
    std::vector<FloorPlan::Area> areas;
    for (const plan::Spot& field : plan.fields) {
        // The bed grows by half a vehicle's width on each side, so a vehicle whose middle stays
        // outside keeps its flank off the soil as well.
        areas.push_back({BoxAt(field, plan.plots.BedSize() + 2 * kClearance), kPeopleGraph});
    }
    for (const plan::Floor& floor : plan.floors) {
        // Paths and halls are left out and so keep the mask for both kinds of traffic, as does
        // grass, which has no floor entry.
        if (floor.kind != PATH && floor.kind != HALL)
            areas.push_back({{floor.area.Centre(), floor.area.Size()}, kPeopleGraph});
    }
    return areas;
}

}  // namespace

FloorPlan WalkableGround(const FactoryPlan& plan, ZONE_LAYER_TYPE layout) {
    return {.min = {plan.bounds.west, plan.bounds.north},
            .max = {plan.bounds.east, plan.bounds.south},
            .floorMask = kVehicleGraph | kPeopleGraph,
            .clearance = kClearance,
            .obstacles = Obstacles(plan, layout),
            .areas = PeopleOnlyAreas(plan)};
}

}  // namespace merrodale
