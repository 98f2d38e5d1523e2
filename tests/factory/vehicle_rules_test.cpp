/*
 * Puts questions straight to the rules that vehicles follow: where to load, where to unload, how
 * fast to drive and what a purchase costs. The tests write stock, locks, promises and levels into
 * the storage and read the answer at once, without waiting for a vehicle to move. An empty answer
 * from PickUp or DropOff means that there is no work for that type.
 */
#include "factory/traffic_fixture.h"
#include "factory/vehicles/vehicle_data.h"
#include "factory/vehicles/vehicle_so.h"
#include "factory/vehicles/zone_transport_so.h"
#include "progression/boosts/speed_up_data.h"

namespace merrodale {
namespace {

using enum VEHICLE_TYPE;
using enum ZONE_STORE_TYPE;

class VehicleRules : public TrafficFixture {
protected:
    auto PickUp(VEHICLE_TYPE type) { return Rule<ZoneTransportSo>().GetAvailablePackZoneStore(type); }
    auto DropOff(VEHICLE_TYPE type) { return Rule<ZoneTransportSo>().GetAvailableUnpackZoneStore(type); }
};

TEST_F(VehicleRules, AVehicleLoadsAtTheFullestStoreThatNobodyHasLocked) {
    StartWith();
    EXPECT_EQ(PickUp(VEHICLE_A), std::nullopt);
    Stock(ZONE_STORE_WEED_AREA_1) = 3;
    // Areas 2 and 4 tie at seven, and the earlier one wins until it is locked. Area 1 has less and
    // is passed over both times.
    Stock(ZONE_STORE_WEED_AREA_2) = Stock(ZONE_STORE_WEED_AREA_4) = 7;
    EXPECT_EQ(PickUp(VEHICLE_A), ZONE_STORE_WEED_AREA_2);
    Store(ZONE_STORE_WEED_AREA_2).SetAsLocked();
    EXPECT_EQ(PickUp(VEHICLE_A), ZONE_STORE_WEED_AREA_4);
}

TEST_F(VehicleRules, ForkliftsFillStoresInOrderAndFeedersTheEmptiestBuiltMachine) {
    StartWith({R"("MACHINE_DATA": {"MachineStates": {"2": {"IsBuilt": true}, "3": {"IsBuilt": true}}})"});
    Stock(ZONE_STORE_MATERIAL_AREA_1) = 33;
    EXPECT_EQ(DropOff(VEHICLE_A), ZONE_STORE_MATERIAL_AREA_1);
    // The 33 in stock and the three promised make 36, which fills the store, so the next forklift
    // is sent on to the second.
    Store(ZONE_STORE_MATERIAL_AREA_1).Occupy(3);
    EXPECT_EQ(DropOff(VEHICLE_A), ZONE_STORE_MATERIAL_AREA_2);

    Stock(ZONE_STORE_BOGGING_A_1) = Stock(ZONE_STORE_BOGGING_B_1) = 5;
    // With promises counted, A would stand at 9 against 5 and lose. Only the stock is compared, so
    // the tie goes to A until B drops to 4.
    Store(ZONE_STORE_BOGGING_A_1).Occupy(4);
    EXPECT_EQ(DropOff(VEHICLE_D), ZONE_STORE_BOGGING_A_1) << "promises do not break a tie";
    Stock(ZONE_STORE_BOGGING_B_1) = 4;
    EXPECT_EQ(DropOff(VEHICLE_D), ZONE_STORE_BOGGING_B_1);
    EXPECT_EQ(DropOff(VEHICLE_E), std::nullopt);
}

TEST_F(VehicleRules, OrderVehiclesGetWorkOnlyForTheOrderBeingWorked) {
    StartWith({kAllLines});
    Stock(ZONE_STORE_ORDER_A_1) = 2;
    Stock(ZONE_STORE_ORDER_B_1) = 9;
    EXPECT_EQ(PickUp(VEHICLE_J), std::nullopt);
    EXPECT_EQ(PickUp(VEHICLE_K), std::nullopt);

    AcceptBags(12);
    // Accepted while the normal order is still being worked, so it has to wait its turn.
    AcceptBigOrder(5);
    EXPECT_EQ(PickUp(VEHICLE_J), ZONE_STORE_ORDER_A_1);
    EXPECT_EQ(PickUp(VEHICLE_K), std::nullopt) << "its order is only queued";
    EXPECT_EQ(DropOff(VEHICLE_J), ZONE_STORE_NORMAL_ORDER_BOGGING);
    // Fills the order of twelve, which leaves its vehicle nowhere to unload.
    Stock(ZONE_STORE_NORMAL_ORDER_BOGGING) = 12;
    EXPECT_EQ(DropOff(VEHICLE_J), std::nullopt);

    // Despite its name, this call also brings the orders up to date: the filled order ends and the
    // queued big one begins. Its vehicle is then sent to the nine units at B and not to the two at
    // A.
    OrderRules().GetCurrentSlider();
    EXPECT_EQ(PickUp(VEHICLE_K), ZONE_STORE_ORDER_B_1);
}

TEST_F(VehicleRules, FiguresComeFromTheLevelOrFromTheDriver) {
    StartWith();
    const struct {
        VEHICLE_TYPE type;
        int level;
        bool isBoosted;
        VehicleInfo expected;
    } cases[] = {
        {VEHICLE_C, 1, true, {20.6, 4, 6, false, 2}},
        {VEHICLE_B, 9, false, {12.3, 4, 6, false, 12.3f / 10.3f}},
        {VEHICLE_B, 10, false, {12.6, 5, 6, false, 12.55f / 10.3f}},
        {VEHICLE_B, 20, false, {15.1, 6, 6, false, 15.05f / 10.3f}},
        {VEHICLE_A, 0, false, {1, 3, 10, false, 1}},
        {VEHICLE_A, 2, false, {1.4, 5, 10, true, 1.4}},
        {VEHICLE_J, 1, true, {2.6, 4, 10, false, 2.6}},
        {VEHICLE_K, 10, false, {5, 14, 14, true, 5}},
    };
    for (const auto& [type, level, isBoosted, expected] : cases) {
        SCOPED_TRACE(EnumName(type) + " at " + std::to_string(level));
        // A, J and K take their figures from a manager's level, B and C from their own.
        if (type == VEHICLE_A) ManagerLevel(MANAGER_TYPE::MANAGER_DIVER_1) = level;
        if (type == VEHICLE_J) ManagerLevel(MANAGER_TYPE::MANAGER_DIVER_2) = level;
        if (type == VEHICLE_K) ManagerLevel(MANAGER_TYPE::MANAGER_WORKSHOP_4) = level;
        if (type == VEHICLE_B || type == VEHICLE_C) Storage().VehicleData->At(type).Level = level;
        // Set for each row, or the boost of an earlier row would carry over into the next.
        Storage().SpeedUpData->CountDown = isBoosted ? 60 : 0;
        const VehicleInfo info = Rule<VehicleSo>().GetVehicleInfo(type);
        EXPECT_DOUBLE_EQ(info.speed, expected.speed);
        EXPECT_DOUBLE_EQ(info.speedRatio, expected.speedRatio);
        EXPECT_EQ(std::tie(info.capacity, info.maxCapacity, info.automate),
                  std::tie(expected.capacity, expected.maxCapacity, expected.automate));
    }
}

TEST_F(VehicleRules, PurchasesArePaidInFullOrRefusedAndAForkliftTurnsUpAtOnce) {
    StartWith();
    VehicleSo& vehicles = Rule<VehicleSo>();
    // What each further forklift costs, ten million times the one before. At 99 percent of the
    // price none is added; at the exact price one appears at once and no coins are left.
    for (const double price : {100.0, 1e9, 1e16, 1e23}) {
        const size_t before = InScene<ZoneVehicleAManager>().Vehicles().size();
        Coins() = price * 0.99;
        vehicles.IncrVehicleQuantity(VEHICLE_A);
        EXPECT_EQ(InScene<ZoneVehicleAManager>().Vehicles().size(), before);
        Coins() = price;
        vehicles.IncrVehicleQuantity(VEHICLE_A);
        EXPECT_EQ(InScene<ZoneVehicleAManager>().Vehicles().size(), before + 1);
        EXPECT_EQ(Coins(), 0);
    }
    Run(R"(expect event "vehicle_VEHICLE_A_incr_quantity")");

    int& level = Storage().VehicleData->At(VEHICLE_B).Level;
    // The first step costs 825. The 1360 left over do not reach for the second, so the level stays
    // at 2 and the coins stay whole.
    Coins() = 825 + 1360;
    vehicles.LevelUp(VEHICLE_B);
    vehicles.LevelUp(VEHICLE_B);
    EXPECT_EQ(level, 2);
    EXPECT_EQ(Coins(), 1360);
    // Level 80 is the last, and no amount of coins buys another.
    level = 80;
    Coins() = 1e30;
    vehicles.LevelUp(VEHICLE_B);
    EXPECT_EQ(level, 80);
}

}  // namespace
}  // namespace merrodale
