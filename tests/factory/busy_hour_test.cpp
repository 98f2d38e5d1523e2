/*
 * Lets a factory run for up to an hour of game time and checks that goods are sold, orders are
 * finished, and vehicles keep clear of obstacles. Play alternates between answering orders and
 * waiting, and looks at the moving nodes in between. Those looks feed running extremes, such as
 * the longest stop and the smallest clearance, which the tests compare with limits at the end.
 */
#include <map>

#include "factory/fields/zone_weed_picker.h"
#include "factory/guests/normal_guest_item.h"
#include "factory/orders/order_manager.h"
#include "factory/plan/factory_plan.h"
#include "factory/plan/plan_navigation.h"
#include "factory/traffic_fixture.h"
#include "factory/vehicles/vehicle_tables.h"
#include "modes/festival/festival_data.h"

namespace merrodale {
namespace {

using enum ORDER_STATE;

constexpr Vec2 kMachineSize{3, 2.8f};
constexpr Vec3 kVehicleCorners[] = {{0.6f, 0, 1.15f}, {-0.6f, 0, 1.15f}, {0.6f, 0, -1.15f}, {-0.6f, 0, -1.15f}};
constexpr auto kWorkshop = ZONE_STORE_TYPE::ZONE_STORE_WORKSHOP_WEED;

// Measured on the ground, ignoring height, after turning the point into the box's own frame. It is
// 0 inside the box: for a box 3 by 2.8, a point 2.5 to the side of its centre is 2.5 - 1.5 = 1
// away.
float DistanceTo(const GroundBox& box, Vec3 point) {
    const Vec3 local = FromEuler({0, -box.yaw, 0}) * (point - Vec3(box.centre.x, 0, box.centre.y));
    return glm::length(glm::max(glm::abs(Vec2(local.x, local.z)) - box.size / 2.0f, 0.0f));
}

/// Plays a factory whose owner does nothing but accept orders, claim them and use up the workshop's stock, and watches
/// everything that moves.
class BusyHour : public TrafficFixture {
protected:
    struct Watch {
        Handle<Node> node;
        Vec3 position{0};
        double stillSince = 0;
    };

    // Call it once in a test: each call subscribes again, and a second would count later sales
    // twice. The layout must be the one the loaded save has, as the obstacles are taken from it.
    void Play(int seconds, ZONE_LAYER_TYPE layout) {
        const std::vector<GroundBox> obstacles = WalkableGround(Rule<FactoryPlan>(), layout).obstacles;
        GetChannels().normalGuestStateChangeSE.Subscribe(GetEngine().Root(), [this](const auto& guest) {
            if (guest->NormalGuestState == NORMAL_GUEST_STATE::BUY_SUECCESS) ++sales[guest->NormalGuestArea];
        });
        for (int second = 0; second < seconds; ++second) {
            AnswerOrders();
            for (int look = 0; look < 4; ++look) {
                Wait(0.25);
                for (const ZoneVehicle* vehicle : AllVehicles())
                    WatchVehicle(*vehicle, obstacles);
            }
            // People are looked at every ten seconds, so their stops are known to about that
            // precision.
            if (second % 10 == 0) WatchPeople();
        }
    }

    // Takes orders 0, 1 and 2 in turn, and the turn moves on once a reward has been claimed.
    void AnswerOrders() {
        if (Orders().OrderState == WAITING_AGREE) {
            // A VIP's box would open a page.
            const int index = ordersDone % 3;
            Orders().CurrentOrderObjects[index]->IsBoxReward = false;
            OrderRules().AgreeOneOrder(index);
        } else if (Orders().OrderState == COMPLETE) {
            OrderRules().NormalOrderGetReward();
            ++ordersDone;
        }
        if (Orders().BigOrderState == WAITING_AGREE) OrderRules().AgreeBigOrder();
        // Stock found while the next big order is awaited counts as one finished order. Emptying
        // it makes room again and keeps the same goods from being counted a second later.
        if (Orders().BigOrderState == WAITING_NEW && Stock(kWorkshop) > 0) {
            Stock(kWorkshop) = 0;
            ++bigOrdersDone;
        }
    }

    std::vector<ZoneVehicle*> AllVehicles() {
        std::vector<ZoneVehicle*> all = InScene<ZoneVehicleAManager>().Vehicles();
        std::ranges::copy(InScene<ZoneVehicleManager>().Vehicles(), std::back_inserter(all));
        return all;
    }

    void WatchVehicle(const ZoneVehicle& vehicle, const std::vector<GroundBox>& obstacles) {
        Node& node = vehicle.GetNode();
        WatchOne(node, longestVehicleStop);
        // Measured from the vehicle's middle, not its corners.
        for (const GroundBox& box : obstacles)
            leastClearance = std::min(leastClearance, DistanceTo(box, node.Position()));
        // Its forks may slide under a pallet, but no corner may touch a machine.
        for (const plan::Spot& machine : Rule<FactoryPlan>().machines) {
            // No touch is skipped: a corner is at most 1.3 from the vehicle's middle and a
            // machine's corner about 2.05 from its own, 3.35 in all.
            if (glm::distance(machine.Position(), node.Position()) > 4) continue;
            for (const Vec3 corner : kVehicleCorners)
                machineHits += DistanceTo({{machine.x, machine.z}, kMachineSize}, node.ToWorld(corner)) == 0;
        }
    }

    void WatchPeople() {
        // The fields outgrow the clippers, so a picker may rightly hold its harvest for as long as a field's store is
        // full.
        const bool isAStoreFull = std::ranges::any_of(CommonType::ZONE_VEHICLE_PACK_STORE_MAP(VEHICLE_TYPE::VEHICLE_A),
                                                      [&](ZONE_STORE_TYPE store) { return Store(store).IsFull(); });
        for (const auto* worker : GetEngine().Root().GetAllInChildren<ZoneWeedWorker>()) {
            const auto* picker = dynamic_cast<const ZoneWeedPicker*>(worker);
            // Dropping the watch restarts the picker's clock, so this waiting does not count as
            // being stuck.
            if (picker && picker->IsWaitingFinishWork() && isAStoreFull) watches.erase(&worker->GetNode());
            WatchOne(worker->GetNode(), longestWorkerStop);
        }
        for (const auto* guest : Object("Shop").GetAllInChildren<NormalGuestItem>())
            WatchOne(guest->GetNode(), longestGuestStop);
    }

    void WatchOne(Node& node, double& longestStop) {
        Watch& watch = watches[&node];
        const double now = GetEngine().Time();
        // Starts the clock anew for a node not seen before, for one that got the address of a
        // destroyed node, and after a move of over 0.2. The distance is taken from where the stop
        // began, so slow creeping adds up and ends the stop too.
        if (!watch.node || glm::distance(watch.position, node.Position()) > 0.2f) watch = {node, node.Position(), now};
        longestStop = std::max(longestStop, now - watch.stillSince);
    }

    std::map<NORMAL_GUEST_AREA, int> sales;
    int ordersDone = 0;
    int bigOrdersDone = 0;
    float leastClearance = 100;
    int machineHits = 0;
    std::map<const Node*, Watch> watches;
    double longestVehicleStop = 0;
    double longestWorkerStop = 0;
    double longestGuestStop = 0;
};

TEST_F(BusyHour, AFullFactorySellsAllThreeProductsAndNothingSticksOrDrivesThroughAnything) {
    StartFrom(TestSave("full-factory"));
    Storage().FestivalData->FestivalStageStateObject->stage = FESTIVAL_STAGE::STAGE_DONE;
    Store(kWorkshop).ResetMaxCapacity(80);
    InScene<OrderManager>().AddBusNormalGuest(20);
    Play(3600, ZONE_LAYER_TYPE::HIGH);

    for (const NORMAL_GUEST_AREA area : EnumValues<NORMAL_GUEST_AREA>())
        EXPECT_GT(sales[area], 200) << EnumName(area);
    EXPECT_GE(ordersDone, 10);
    EXPECT_GE(bigOrdersDone, 5);
    EXPECT_GT(leastClearance, 0.5f);
    EXPECT_EQ(machineHits, 0);
    // These limits are seconds of engine time spent within 0.2 of one spot.
    EXPECT_LT(longestVehicleStop, 480);
    EXPECT_LT(longestGuestStop, 300);
    EXPECT_LT(longestWorkerStop, 600);
}

TEST_F(BusyHour, ASmallFarmTakesItsFirstHarvestAllTheWayToGuestsAndATruck) {
    StartWith({kBagsOnly, R"("TRAINING": {"CollectionHireCount": 2, "PlantationHireCount": 1})",
               R"("VEHICLE_DATA": {"VehicleStates": {"0": {"NeedManager": true, "Quantity": 1}}})",
               R"("MANAGER_DATA": {"ManagerStates": {"11": {"Level": 2}, "12": {"Level": 2}}})"});
    Play(900, ZONE_LAYER_TYPE::PRIMARY);
    EXPECT_GE(sales[NORMAL_GUEST_AREA::NROMAL_GUEST_AREA_A], 8);
    EXPECT_GE(ordersDone, 2);
    EXPECT_GT(leastClearance, 0.5f);
    EXPECT_EQ(machineHits, 0);
}

}  // namespace
}  // namespace merrodale
