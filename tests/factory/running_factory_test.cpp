/*
 * Plays the whole factory in simulated time and judges it from outside. RunningFactory counts
 * sales from the guests' state changes and acts as the player at the order desk, moving a shared
 * order count on with each reward it collects. StallWatch remembers how long a thing has shown the
 * same activity. The hour-long run feeds it vehicles, workers and guests, and also notes when each
 * vehicle and machine last worked, so that a late standstill shows at the end. The last run takes
 * the world scene away while production goes on, then brings it back.
 */
#include <map>

#include "engine/scene/scene_manager.h"
#include "factory/fields/zone_weed_area_manager.h"
#include "factory/fields/zone_weed_handler_so.h"
#include "factory/fields/zone_weed_picker_manager.h"
#include "factory/fields/zone_weed_planter_manager.h"
#include "factory/guests/normal_guest_item.h"
#include "factory/guests/normal_guest_object.h"
#include "factory/machines/zone_machine_manager.h"
#include "factory/orders/order_data.h"
#include "factory/orders/order_state_so.h"
#include "factory/plan/plan_navigation.h"
#include "factory/stores/store_tables.h"
#include "factory/vehicles/zone_vehicle.h"
#include "support/game_fixture.h"

namespace merrodale {
namespace {

using enum ZONE_STORE_TYPE;

// The point is turned back by the box's yaw about its centre, then compared with half the size on
// each axis. The y of centre and size is the ground's z, and height plays no part. For an unturned
// box of 4 by 2 at (10, 5), the point (11.5, 0, 5.5) lies 1.5 and 0.5 from the centre and is
// inside. A point exactly on the edge is outside.
bool IsInside(const GroundBox& box, Vec3 point) {
    const Vec3 local = FromEuler({0, -box.yaw, 0}) * (point - Vec3(box.centre.x, 0, box.centre.y));
    return std::abs(local.x) < box.size.x / 2 && std::abs(local.z) < box.size.y / 2;
}

/// Notices a thing that has been doing the same for too long.
class StallWatch {
public:
    explicit StallWatch(double patience) : patience(patience) {}

    // A permitted rest, a new activity or another life restarts the time, so the answer is then
    // false for any patience from 0 up. With a patience of 60, an activity first seen at second 10
    // still passes at second 70 and stalls after it.
    bool IsStalled(const Component& thing, int activity, bool mayRest) {
        const double now = thing.GetEngine().Time();
        Sighting& last = sightings[&thing];
        if (mayRest || last.life != thing.Life() || last.activity != activity) last = {thing.Life(), activity, now};
        return now - last.since > patience;
    }

private:
    struct Sighting {
        // The map goes by address, which a later component may reuse once the first is destroyed.
        // The token tells the two apart, so a newcomer does not inherit the old one's time.
        LifeToken life;
        int activity = 0;
        double since = 0;
    };

    double patience;
    std::map<const Component*, Sighting> sightings;
};

class RunningFactory : public GameFixture {
protected:
    /// Also shuts out the pages, since some orders pay a box that would wait to be opened.
    void WatchTheShop() {
        GetChannels().uiShowSE.Clear();
        GetChannels().normalGuestStateChangeSE.Subscribe(GetEngine().Root(), [this](const auto& guest) {
            if (guest->NormalGuestState == NORMAL_GUEST_STATE::BUY_SUECCESS) ++sales[guest->NormalGuestArea];
        });
    }

    /// As a player would who looks in every second.
    void AttendToOrders() {
        auto& orders = Rule<OrderStateSo>();
        // Takes the three offers in turn: after four rewards, 4 % 3 picks offer 1. Agreeing comes
        // before collecting, so the offer that follows a reward waits for the next call.
        if (Storage().OrderData->OrderState == ORDER_STATE::WAITING_AGREE) orders.AgreeOneOrder(ordersDone % 3);
        if (Storage().OrderData->OrderState == ORDER_STATE::COMPLETE) {
            orders.NormalOrderGetReward();
            ++ordersDone;
        }
    }

    Node& Scene() { return GetEngine().Root().Require("SceneGame"); }

    // An area enters the map with its first sale, so an empty map means that nobody has bought
    // anywhere.
    std::map<NORMAL_GUEST_AREA, int> sales;
    int ordersDone = 0;
};

TEST_F(RunningFactory, AHarvestTravelsUnaidedFromAnEmptyFactoryToAGuestAndATruck) {
    Start(R"({"TRAINING": {"CollectionHireCount": 3, "PlantationHireCount": 1},
              "MACHINE_DATA": {"MachineStates": {"2": {"IsBuilt": true}}},
              "VEHICLE_DATA": {"VehicleStates": {"0": {"NeedManager": true, "Quantity": 1}}},
              "MANAGER_DATA": {"ManagerStates": {"11": {"Level": 2}, "12": {"Level": 2}}}})");
    WatchTheShop();
    // The hour is a limit, not the length: the loop ends in the first second by which an order has
    // paid and a guest has bought.
    for (int second = 0; second < 3600 && (ordersDone == 0 || sales.empty()); ++second) {
        Wait(1);
        AttendToOrders();
    }
    EXPECT_GT(sales[NORMAL_GUEST_AREA::NROMAL_GUEST_AREA_A], 0);
    EXPECT_GT(ordersDone, 0);
}

TEST_F(RunningFactory, AFullFactoryRunsForAnHourWithNothingStuckOrInAWall) {
    StartFrom(TestSave("full-factory"));
    WatchTheShop();
    // Obstacles and vehicles are gathered once, and the vehicle pointers are used for the whole
    // hour, so no vehicle may be destroyed in that time. Workers and guests come and go, and are
    // looked up afresh at each glance.
    const auto obstacles = WalkableGround(Rule<FactoryPlan>(), ZONE_LAYER_TYPE::HIGH).obstacles;
    const auto vehicles = Scene().GetAllInChildren<ZoneVehicle>();
    StallWatch vehicleWatch(60);
    StallWatch workerWatch(90);
    // A guest's time covers its whole stay, while the two watches above time one vehicle state and
    // one worker's place.
    StallWatch guestWatch(400);
    std::map<VEHICLE_TYPE, int> lastSeenLoaded;
    std::map<const ZoneMachine*, int> lastSeenWorking;

    for (int second = 1; second <= 3600; ++second) {
        for (int glance = 0; glance < 5; ++glance) {
            Wait(0.2);
            for (const ZoneVehicle* vehicle : vehicles) {
                const auto isHit = [&](const GroundBox& box) { return IsInside(box, vehicle->GetNode().Position()); };
                // An idle vehicle may stand for as long as it likes. Any other state has to change
                // within the 60 seconds of its watch.
                const bool isParked = vehicle->State() == ZONE_VEHICLE_STATE::IDLE;
                ASSERT_FALSE(std::ranges::any_of(obstacles, isHit)) << vehicle->GetNode().Path();
                ASSERT_FALSE(vehicleWatch.IsStalled(*vehicle, ToInt(vehicle->State()), isParked))
                    << vehicle->GetNode().Path();
                if (vehicle->Load() > 0 && !isParked) lastSeenLoaded[vehicle->ZoneVehicleType] = second;
            }
            // A worker who is busy moves on; only a full store or a lack of plots may keep one where it is.
            const auto placeOf = [](const Component& worker) {
                // Folds the place into one whole number, x + 100 z, for use as the activity. (3.2,
                // 0, 2) and (3.6, 0, 2) both give 203, while (3.2, 0, 2.01) gives 204.
                return static_cast<int>(glm::dot(worker.GetNode().Position(), Vec3(1, 0, 100)));
            };
            for (const ZoneWeedPicker* picker : InScene<ZoneWeedPickerManager>().zoneWeedPickers) {
                // The search serves as a yes or no: an idle picker is excused while no plot is
                // ripe, and an idle planter, further down, while no plot has been picked.
                const bool mayRest = picker->IsWaitingFinishWork() ||
                                     (picker->IsIdle() && !ZoneWeedHandlerSo(InScene<ZoneWeedAreaManager>(), Storage())
                                                               .FindNearZoneWeedAreaItem({}, ZONE_WEED_STATE::RIPE));
                ASSERT_FALSE(workerWatch.IsStalled(*picker, placeOf(*picker), mayRest)) << picker->GetNode().Path();
            }
            for (const ZoneWeedPlanter* planter : InScene<ZoneWeedPlanterManager>().zoneWeedPlanters) {
                const bool mayRest = planter->IsIdle() && !ZoneWeedHandlerSo(InScene<ZoneWeedAreaManager>(), Storage())
                                                               .FindNearZoneWeedAreaItem({}, ZONE_WEED_STATE::PICKED);
                ASSERT_FALSE(workerWatch.IsStalled(*planter, placeOf(*planter), mayRest)) << planter->GetNode().Path();
            }
        }
        for (const NormalGuestItem* guest : Scene().Require("Shop").GetAllInChildren<NormalGuestItem>()) {
            // The activity is a constant 0 and rest is not allowed, so the time starts at the
            // first sighting and nothing but a new life resets it.
            ASSERT_FALSE(guestWatch.IsStalled(*guest, 0, false)) << "a guest has not left by second " << second;
        }
        for (const ZoneMachine* machine : InScene<ZoneMachineManager>().zoneMachines) {
            if (machine->IsWorking()) lastSeenWorking[machine] = second;
        }
        AttendToOrders();
    }

    // Work has to be seen after second 2400 of 3600. A vehicle that seized up at second 1800
    // fails, although it ran for half an hour, and one that never worked reads as 0 and fails too.
    constexpr int kLastThird = 2400;
    for (const VEHICLE_TYPE type : EnumValues<VEHICLE_TYPE>()) {
        if (type == VEHICLE_TYPE::VEHICLE_K) continue;  // It waits for a big order, which nobody accepted.
        EXPECT_GT(lastSeenLoaded[type], kLastThird) << EnumName(type);
    }
    for (const ZoneMachine* machine : InScene<ZoneMachineManager>().zoneMachines) {
        EXPECT_GT(lastSeenWorking[machine], kLastThird) << machine->GetNode().Name();
    }
    for (const NORMAL_GUEST_AREA area : EnumValues<NORMAL_GUEST_AREA>())
        EXPECT_GT(sales[area], 100);
    EXPECT_GT(ordersDone, 10);
}

TEST_F(RunningFactory, ItRunsOnWithoutItsWorldSceneAndFindsItsMarksAgain) {
    Start(R"({"GAME_DATA": {"RebuildLevel": 1}, "MACHINE_DATA": {"MachineStates": {"2": {"IsBuilt": true}}}})");
    Stock(ZONE_STORE_BOGGING_A_1) = 3;
    GetEngine().Scenes().UnloadScene("SceneGameWorld_1");
    Wait(60);
    // Proves that the world is really gone; otherwise the production counted next would say
    // nothing about running without it.
    ASSERT_EQ(GetEngine().Root().Find("MachineAreas"), nullptr);
    EXPECT_EQ(std::ranges::count(tasks, "produce_bagging+1"), 1);

    GetEngine().Scenes().LoadScene("SceneGameWorld_1");
    Wait(0.1);
    // The scene was loaded straight through the engine, so the test itself announces that the
    // world is back before it looks at the marks.
    GetChannels().backToWorldOverSE.Raise();
    // Looks the mark up on each call, because the nodes from before the unloading no longer exist.
    const auto isShown = [&](std::string_view mark) {
        return GetEngine().Root().Require("MachineAreas").Require(mark).IsActive();
    };
    EXPECT_TRUE(isShown(CommonType::MANAGER_MARK_MAP(MACHINE_TYPE::BAGGING_1)));
    EXPECT_FALSE(isShown(CommonType::MANAGER_MARK_MAP(MACHINE_TYPE::BAGGING_2)));
    EXPECT_TRUE(isShown(CommonType::ZONE_STORE_CAPACITY_MAP(ZONE_STORE_BOGGING_A_1).markName));
    EXPECT_FALSE(isShown(CommonType::ZONE_STORE_CAPACITY_MAP(ZONE_STORE_BOGGING_B_1).markName));
    // The reload has neither lost a machine nor listed one twice.
    EXPECT_EQ(InScene<ZoneMachineManager>().zoneMachines.size(), 11);
}

}  // namespace
}  // namespace merrodale
