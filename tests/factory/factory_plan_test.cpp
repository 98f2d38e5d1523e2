/*
 * Checks with path searches that the floor plan of each tested level leaves a way to the places
 * that vehicles and people must reach. A path that cannot get to its goal ends short of it, so the
 * tests measure how far its last point is from the goal. Vehicles and people have separate graphs,
 * and the field plots must be open to people and closed to vehicles.
 */
#include "factory/plan/factory_plan.h"

#include "engine/navigation/nav_surface.h"
#include "factory/plan/plan_navigation.h"
#include "factory/stores/zone_store_manager.h"
#include "factory/vehicles/vehicle_tables.h"
#include "support/game_fixture.h"

namespace merrodale {
namespace {

/// A test for each layout, by the factory level that has it.
class FloorPlanOfLevel : public GameFixture, public testing::WithParamInterface<int> {
protected:
    // The parameter is the rebuild level, so level 1 starts from {"GAME_DATA": {"RebuildLevel":
    // 1}}.
    void SetUp() override { Start(R"({"GAME_DATA": {"RebuildLevel": )" + std::to_string(GetParam()) + "}}"); }

    /// How far short of `to` the way from `from` ends.
    float Shortfall(Vec3 from, Vec3 to, GraphMask traffic) {
        return glm::distance(NavSurface::CurrentGraph(GetEngine())->FindPath(from, to, traffic).back(), to);
    }
};

TEST_P(FloorPlanOfLevel, EveryVehicleReachesItsBayAndItsStops) {
    const FactoryPlan& plan = Rule<FactoryPlan>();
    // The vehicle searches all start from the first forklift bay.
    const Vec3 yard = plan.forkliftBays.front().Position();
    for (const auto* bays : {&plan.forkliftBays, &plan.vehicleBays}) {
        for (const plan::Spot& bay : *bays)
            EXPECT_LT(Shortfall(yard, bay.Position(), kVehicleGraph), 0.1f) << bay.x << ", " << bay.z;
    }

    // A stop may lie a little under the forks.
    constexpr float kReach = 0.7f;
    for (const VEHICLE_TYPE vehicle : EnumValues<VEHICLE_TYPE>()) {
        for (const ZONE_STORE_TYPE type : CommonType::ZONE_VEHICLE_PACK_STORE_MAP(vehicle)) {
            // Vehicles load at a store's outPoint and unload at its inPoint, both given relative
            // to the store's node.
            const ZoneStore& store = InScene<ZoneStoreManager>().At(type);
            EXPECT_LT(Shortfall(yard, store.GetNode().Position() + store.outPoint, kVehicleGraph), kReach)
                << EnumName(type);
        }
        for (const ZONE_STORE_TYPE type : CommonType::ZONE_VEHICLE_UNPACK_STORE_MAP(vehicle)) {
            const ZoneStore& store = InScene<ZoneStoreManager>().At(type);
            EXPECT_LT(Shortfall(yard, store.GetNode().Position() + store.inPoint, kVehicleGraph), kReach)
                << EnumName(type);
        }
    }
}

TEST_P(FloorPlanOfLevel, PeopleReachEveryPlotAndQueueButVehiclesDoNot) {
    const FactoryPlan& plan = Rule<FactoryPlan>();
    const Vec3 yard = plan.forkliftBays.front().Position();
    for (const plan::Spot& field : plan.fields) {
        for (const Vec3 plot : plan.plots.Positions()) {
            EXPECT_LT(Shortfall(plan.pickerStart.Position(), field.Position() + plot, kPeopleGraph), 0.3f);
            // The nearest a vehicle gets must be over 1 away, or it could drive onto the plots.
            EXPECT_GT(Shortfall(yard, field.Position() + plot, kVehicleGraph), 1);
        }
    }
    const Vec3 door = plan.shop.door.Position();
    for (const plan::Spot& spot : {plan.shop.born, plan.shop.exit, plan.shop.busGuestCorner, plan.shop.busGetDown}) {
        EXPECT_LT(Shortfall(door, spot.Position(), kPeopleGraph), 0.3f) << spot.x << ", " << spot.z;
    }
    for (const plan::SalesPoint& sales : plan.shop.counters) {
        for (const plan::Spot& slot : sales.queue)
            EXPECT_LT(Shortfall(door, slot.Position(), kPeopleGraph), 0.3f) << slot.x << ", " << slot.z;
    }
}

// A layout that first appears at another level is not covered until that level is added here.
INSTANTIATE_TEST_SUITE_P(Layouts, FloorPlanOfLevel, testing::Values(0, 1));

}  // namespace
}  // namespace merrodale
