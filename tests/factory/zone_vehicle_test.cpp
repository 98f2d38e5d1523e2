/*
 * Follows vehicles through their round: idle, driving to a store, loading, driving on, unloading.
 * On the way they lock the store they load at and promise room at the one they are bound for, and
 * both must be given back however the trip ends. Most tests start a trip by writing stock into a
 * store, step along it with WaitFor, and then disturb it with a full store, a cancelled order,
 * sleep, a boost or a restart. Where data is changed by hand, the matching event is often raised
 * too, since that is what makes running vehicles and machines take notice.
 */
#include "factory/figures/ai_path_finding.h"
#include "factory/machines/machine_data.h"
#include "factory/traffic_fixture.h"
#include "infrastructure/flow/scene_persistence.h"
#include "infrastructure/scene_state.h"
#include "progression/boosts/no_sleep_data.h"
#include "progression/boosts/speed_up_data.h"
#include "progression/managers/manager_so.h"

namespace merrodale {
namespace {

using enum VEHICLE_TYPE;
using enum ZONE_STORE_TYPE;
using enum ZONE_VEHICLE_STATE;

class Vehicles : public TrafficFixture {
protected:
    static constexpr char kOneForklift[] =
        R"("VEHICLE_DATA": {"VehicleStates": {"0": {"NeedManager": true, "Quantity": 1}}})";

    // Returns the seconds waited, which some tests check. The vehicle is looked up at each poll,
    // so no reference from before a restart is used.
    double WaitFor(VEHICLE_TYPE type, ZONE_VEHICLE_STATE state, double limit = 120) {
        return WaitUntil([&] { return Vehicle(type).State() == state; }, limit);
    }

    /// With no workers, guests or orders, the machines only pass units on, and these add up to the same.
    int GoodsInStores() {
        // Counts what lies in stores and nothing else. Units on a vehicle, on a belt or inside a
        // machine are left out, and the caller has to add them.
        double goods = 0;
        for (const auto& [type, store] : Storage().ZoneStoreData->ZoneWeedStoreStates)
            goods += store->Capacity();
        return static_cast<int>(goods);
    }

    /// Leaves VEHICLE_G nothing to do, so that the order vehicles have the bags to themselves.
    void StockBagsForOrders(int count) {
        Stock(ZONE_STORE_ORDER_A_2) = 30;
        Stock(ZONE_STORE_ORDER_A_1) = count;
    }
};

TEST_F(Vehicles, ATripLocksLoadsTopsUpPromisesAndKeepsWhatDoesNotFit) {
    StartWith({kOneForklift});
    // A forklift holds three units, so it takes both from the first store and one of the two from
    // the second, which leaves one there.
    Stock(ZONE_STORE_WEED_AREA_1) = 2;
    Stock(ZONE_STORE_WEED_AREA_2) = 2;
    WaitFor(VEHICLE_A, WORKING_PACK);
    EXPECT_TRUE(Store(ZONE_STORE_WEED_AREA_1).IsLocked);
    // Each try takes 0.3 seconds, and the third finds the store empty: 3 * 0.3 = 0.9.
    EXPECT_NEAR(WaitFor(VEHICLE_A, MOVING_TO_PACK_TARGET), 0.9, 0.06) << "two units, and a third try";
    EXPECT_EQ(Vehicle(VEHICLE_A).Load(), 2);
    EXPECT_FALSE(Store(ZONE_STORE_WEED_AREA_1).IsLocked);

    WaitFor(VEHICLE_A, MOVING_TO_UNPACK_TARGET);
    EXPECT_EQ(Stock(ZONE_STORE_WEED_AREA_2), 1);
    // The whole load of three is promised as soon as the forklift sets off, before any of it
    // arrives.
    EXPECT_EQ(Store(ZONE_STORE_MATERIAL_AREA_1).preOccupy, 3);

    WaitFor(VEHICLE_A, WORKING_UNPACK);
    // Leaves room for a single unit of the three. The forklift keeps two, drops what is left of
    // its promise here and promises two to the next store.
    Stock(ZONE_STORE_MATERIAL_AREA_1) = 35;
    WaitFor(VEHICLE_A, MOVING_TO_UNPACK_TARGET);
    EXPECT_EQ(Vehicle(VEHICLE_A).Load(), 2);
    EXPECT_EQ(Store(ZONE_STORE_MATERIAL_AREA_1).preOccupy, 0);
    EXPECT_EQ(Store(ZONE_STORE_MATERIAL_AREA_2).preOccupy, 2);
}

TEST_F(Vehicles, AForkliftDrivesAUnitASecondAndFasterWithADriverOrTheBoost) {
    StartWith({kOneForklift});
    Stock(ZONE_STORE_WEED_AREA_5) = 1;
    const auto speed = [&] {
        const Vec3 from = Vehicle(VEHICLE_A).GetNode().Position();
        Wait(0.1);
        // The distance covered in a tenth of a second, times ten, is the speed in units a second.
        return glm::distance(from, Vehicle(VEHICLE_A).GetNode().Position()) * 10;
    };
    Wait(0.5);
    EXPECT_NEAR(speed(), 1, 0.01);
    ManagerLevel(MANAGER_TYPE::MANAGER_DIVER_1) = 2;
    // The new level alone does not reach a vehicle that is already driving; this event makes it
    // read its figures again.
    GetChannels().zoneVehicleUpdatedSE.Raise();
    EXPECT_NEAR(speed(), 1.4, 0.01);
    const std::int64_t now = driver->session.clock.Now();
    Storage().SpeedUpData->SetAsSpeedUp(now + 60, now);
    GetChannels().speedUpSE.Raise();
    // The boost doubles the driver's speed: 2 * 1.4 = 2.8.
    EXPECT_NEAR(speed(), 2.8, 0.01);
}

TEST_F(Vehicles, BoostsEndForThemEvenWhileTheMenuIsAway) {
    StartWith({kOneForklift});
    const std::int64_t now = driver->session.clock.Now();
    Storage().SpeedUpData->SetAsSpeedUp(now + 4, now);
    Storage().NoSleepData->SetAsNoSleep(now + 4, now);
    Node& forklift = Vehicle(VEHICLE_A).GetNode();
    Run("wait 2 \n open Setting \n until page Setting");
    ASSERT_EQ(forklift.Get<AIPathFinding>()->maxSpeed, 2);
    ASSERT_FALSE(forklift.Require("SleepIndicator").IsActive());

    // The boosts last four seconds and at least two have passed, so they run out during this wait
    // with the Setting page still open.
    Wait(4);
    EXPECT_EQ(forklift.Get<AIPathFinding>()->maxSpeed, 1);
    EXPECT_TRUE(forklift.Require("SleepIndicator").IsActive());
}

TEST_F(Vehicles, AStoreFoundEmptyIsUnlockedAgain) {
    StartWith({kBagsOnly});
    Stock(ZONE_STORE_ORDER_A_1) = 1;
    WaitFor(VEHICLE_G, MOVING_TO_PACK_TARGET);
    Stock(ZONE_STORE_ORDER_A_1) = 0;
    WaitFor(VEHICLE_G, IDLE);
    Stock(ZONE_STORE_ORDER_A_1) = 1;
    // A locked store is passed over, so the unit can arrive here only if the vehicle unlocked the
    // store it found empty.
    WaitUntil([&] { return Stock(ZONE_STORE_ORDER_A_2) == 1; });
}

TEST_F(Vehicles, LoadingWaitsOutTheUnloadingOfScenes) {
    StartWith({kOneForklift});
    Stock(ZONE_STORE_WEED_AREA_1) = 3;
    WaitFor(VEHICLE_A, MOVING_TO_PACK_TARGET);
    Rule<SceneState>().isUnLoadScene = true;
    WaitFor(VEHICLE_A, WORKING_PACK);
    // Three units would be loaded in about a second, so an empty vehicle after two shows that the
    // flag holds it back. Once the flag is cleared, it loads all three.
    Wait(2);
    EXPECT_EQ(Vehicle(VEHICLE_A).Load(), 0);
    Rule<SceneState>().isUnLoadScene = false;
    WaitFor(VEHICLE_A, MOVING_TO_UNPACK_TARGET, 2);
    EXPECT_EQ(Vehicle(VEHICLE_A).Load(), 3);
}

TEST_F(Vehicles, AForkliftSleepsAfterNinetySecondsUntilATapOrAGoodDriverWakesIt) {
    StartWith({kOneForklift});
    EXPECT_NEAR(WaitFor(VEHICLE_A, SLEEP), 90, 1);
    Stock(ZONE_STORE_WEED_AREA_1) = 1;
    Wait(1);
    // The forklift sleeps on although there is work for it, and the manager names it as the
    // sleeping one.
    EXPECT_EQ(InScene<ZoneVehicleAManager>().GetSleepVehicle(), &Vehicle(VEHICLE_A));
    // A tap on a sleeping vehicle wakes it and leaves the menu in place, where an awake one would
    // open a page.
    Run("events \n tap VEHICLE_A \n wait 0.1 \n expect event vehicle_VEHICLE_A_wake_up \n expect page Menu");
    EXPECT_EQ(Vehicle(VEHICLE_A).State(), MOVING_TO_PACK_TARGET);

    EXPECT_NEAR(WaitFor(VEHICLE_A, SLEEP), 90, 1) << "the time runs on while it works";
    ManagerLevel(MANAGER_TYPE::MANAGER_DIVER_1) = 2;
    GetChannels().managerLevelUpSE.Raise();
    // Longer than the ninety seconds after which it slept before, so the driver has both woken it
    // and kept it awake.
    Wait(100);
    EXPECT_EQ(Vehicle(VEHICLE_A).State(), IDLE);
}

TEST_F(Vehicles, TheNoSleepBoostKeepsEvenAnOvertiredVehicleAwake) {
    StartWith({kOneForklift});
    // Work that arrives at second 85 keeps the forklift on the road when its ninety seconds run
    // out. It is then due to sleep but finishes its trip first.
    Wait(85);
    Stock(ZONE_STORE_WEED_AREA_1) = 1;
    WaitUntil([&] { return Vehicle(VEHICLE_A).IsToSleep(); });
    EXPECT_TRUE(Vehicle(VEHICLE_A).CheckIsMove());

    const std::int64_t now = driver->session.clock.Now();
    // The boost outlasts the 70 seconds allowed for the trip, so the forklift is still protected
    // when it falls idle. Sleep is due once the boost has ended and the event makes it look again.
    Storage().NoSleepData->SetAsNoSleep(now + 80, now);
    GetChannels().noSleepSE.Raise();
    WaitFor(VEHICLE_A, IDLE, 70);
    WaitUntil([&] { return !Storage().NoSleepData->IsNoSleep(); });
    GetChannels().sleepStatusUpdatedSE.Raise();
    WaitFor(VEHICLE_A, SLEEP, 1);
}

TEST_F(Vehicles, ACancelledOrderLeavesNoLoadLockOrPromiseBehind) {
    StartWith({kBagsOnly});
    // The store holds just what the order asks for, so a unit or promise left from a cancelled
    // round would stand in the way of the next.
    Store(ZONE_STORE_WORKSHOP_WEED).ResetMaxCapacity(4);
    // Three moments with different things to undo: a locked store while loading, a promise on the
    // way, and a partly delivered load while unloading.
    for (const ZONE_VEHICLE_STATE moment : {WORKING_PACK, MOVING_TO_UNPACK_TARGET, WORKING_UNPACK}) {
        SCOPED_TRACE(EnumName(moment));
        StockBagsForOrders(10);
        AcceptBigOrder(4);
        WaitFor(VEHICLE_K, moment);
        OrderRules().CancelBigOrder();
        Wait(2);
        EXPECT_EQ(Vehicle(VEHICLE_K).Load(), 0);
        EXPECT_EQ(Stock(ZONE_STORE_WORKSHOP_WEED), 0);
        EXPECT_EQ(Store(ZONE_STORE_WORKSHOP_WEED).preOccupy, 0);
        EXPECT_FALSE(Store(ZONE_STORE_ORDER_A_1).IsLocked);
    }
    AcceptBigOrder(4);
    // After three cancelled rounds an order still runs to its end, with exactly four units
    // delivered.
    WaitUntil([&] { return Orders().BigOrderState == ORDER_STATE::COULD_NOT_AGREE; });
    EXPECT_EQ(Stock(ZONE_STORE_WORKSHOP_WEED), 4);
}

TEST_F(Vehicles, TheOrderVehicleTakesNoMoreThanTheOrderLacksAndStopsWhenItIsComplete) {
    StartWith({kBagsOnly});
    StockBagsForOrders(20);
    AcceptBags(5);
    WaitUntil([&] { return Orders().OrderState == ORDER_STATE::COMPLETE; });
    // Five of the twenty bags were taken, as many as the order wanted.
    EXPECT_EQ(Stock(ZONE_STORE_ORDER_A_1), 15);

    AcceptBags(3);
    WaitFor(VEHICLE_J, WORKING_UNPACK);
    // Fills the order by hand while the vehicle is still unloading for it. The next call makes the
    // rules notice that the order is complete, and the bags still on board must not be added to
    // the store.
    Stock(ZONE_STORE_NORMAL_ORDER_BOGGING) = 3;
    OrderRules().GetCurrentSlider();
    WaitFor(VEHICLE_J, IDLE);
    EXPECT_EQ(Vehicle(VEHICLE_J).Load(), 0);
    EXPECT_EQ(Stock(ZONE_STORE_NORMAL_ORDER_BOGGING), 0) << "or the next order would start part filled";
    EXPECT_EQ(Store(ZONE_STORE_NORMAL_ORDER_BOGGING).preOccupy, 0);
}

TEST_F(Vehicles, DriversTakeNoBayAndOrderVehiclesAreServedFirst) {
    StartWith({R"("MANAGER_DATA": {"ManagerStates": {"12": {"Level": 1}, "21": {"Level": 1}}})"});
    Wait(1.1);
    const auto& fleet = InScene<ZoneVehicleManager>().Vehicles();
    ASSERT_EQ(fleet.size(), 10);
    // The order vehicles stand at the head of the list, ahead of the rest of the fleet.
    EXPECT_EQ(fleet[0]->ZoneVehicleType, VEHICLE_J);
    EXPECT_EQ(fleet[1]->ZoneVehicleType, VEHICLE_K);
    // The driver has a figure among the vehicles, yet the fleet above still counts ten.
    EXPECT_NE(Object("Vehicles").Find("MANAGER_DIVER_2"), nullptr);

    EXPECT_FALSE(Vehicle(VEHICLE_E).GetNode().IsActive());
    // The data says that the machine is built and the event makes the fleet look. E appears for
    // it, while F, whose machine is not built, stays hidden.
    Storage().MachineData->At(MACHINE_TYPE::BOTTLING_2).IsBuilt = true;
    GetChannels().machineTypeBuildSE.Raise(MACHINE_TYPE::BOTTLING_2);
    EXPECT_TRUE(Vehicle(VEHICLE_E).GetNode().IsActive());
    EXPECT_FALSE(Vehicle(VEHICLE_F).GetNode().IsActive());
}

TEST_F(Vehicles, DaruDirevHasOneForkliftAndNoFestivalVehicle) {
    StartWith();
    InScene<ScenePersistence>().LoadToWestWorld();
    Wait(5);
    EXPECT_EQ(InScene<ZoneVehicleAManager>().Vehicles().size(), 1);
    // There is no such vehicle in this world, so the fixture's Vehicle(), which dereferences the
    // result, cannot be used for it here.
    EXPECT_EQ(InScene<ZoneVehicleManager>().GetVehicle(VEHICLE_K), nullptr);
    EXPECT_EQ(InScene<ZoneVehicleManager>().Vehicles().front()->ZoneVehicleType, VEHICLE_J);
}

TEST_F(Vehicles, AQuitOrAPauseThenAnEndLosesNothingOnBoardOnABeltOrInAMachine) {
    for (const std::string quit : {"restart", "pause \n crash"}) {
        SCOPED_TRACE(quit);
        StartWith({kOneForklift, kBagsOnly});
        // With the counter's shelf full, nothing carries off the bag that comes off the belt, so
        // it can be counted where it lands.
        StockBagsForOrders(0);
        Stock(ZONE_STORE_WEED_AREA_1) = 3;
        WaitFor(VEHICLE_A, MOVING_TO_UNPACK_TARGET);
        Stock(ZONE_STORE_MATERIAL_CLIP_AREA_A_1) = 1;
        Stock(ZONE_STORE_BOGGING_A_2) = 1;
        // The three units on board are in no store, so they are added to get the full total.
        const int goods = GoodsInStores() + 3;
        // Stock written by hand goes unnoticed until this event, which sets the machines to work
        // on it.
        GetChannels().zoneStoreUpdatedSE.Raise();
        Wait(3);
        ASSERT_EQ(Vehicle(VEHICLE_A).State(), MOVING_TO_UNPACK_TARGET);
        EXPECT_EQ(Vehicle(VEHICLE_A).Load(), 3);
        EXPECT_EQ(Store(ZONE_STORE_ORDER_A_1).onBelt, 1);
        // Looked up on each call, because a restart builds the storage anew.
        const auto clipper = [&]() -> MachineStateObject& { return Storage().MachineData->At(MACHINE_TYPE::CLIP_1); };
        EXPECT_TRUE(clipper().IsPushed);
        // Five units are on their way: three on the forklift, one on the belt and one inside the
        // clipper.
        EXPECT_EQ(GoodsInStores(), goods - 5);
        const Vec3 place = Vehicle(VEHICLE_A).GetNode().Position();
        const float share = clipper().CycleShare;

        Run(quit + "\n until started \n wait 0.1");
        EXPECT_EQ(Vehicle(VEHICLE_A).Load(), 3);
        EXPECT_LT(glm::distance(Vehicle(VEHICLE_A).GetNode().Position(), place), 0.5) << "it drives on from there";
        EXPECT_EQ(Stock(ZONE_STORE_ORDER_A_1), 1) << "what was on the belt has landed";
        EXPECT_EQ(Stock(ZONE_STORE_MATERIAL_CLIP_AREA_A_1), 0) << "the cycle takes no second unit";
        EXPECT_GT(clipper().CycleShare, share) << "and goes on from where it was";
        // The cycle may have moved on by a twentieth at most, which leaves no room for the time
        // the restart took.
        EXPECT_LT(clipper().CycleShare, share + 0.05f);
        WaitUntil([&] { return GoodsInStores() == goods; });
        EXPECT_EQ(Vehicle(VEHICLE_A).Load(), 0);
    }
}

TEST_F(Vehicles, ALoadSavedForAnOrderNoLongerWorkedGoesBackToItsStock) {
    // The saved trip holds two units taken from store 33, but no order is being worked that they
    // could go to. They return there and join the one in stock: 1 + 2 = 3.
    StartWith({kBagsOnly, R"("VEHICLE_DATA": {"VehicleStates": {"9": {"Trips": [{"Load": 2, "From": 33}]}}})",
               R"("ZONE_STORE_DATA": {"ZoneWeedStoreStates": {"33": {"CurrentCapacity": {"Amount": 1}},
                                                               "34": {"CurrentCapacity": {"Amount": 30}}}})"});
    Wait(0.1);
    EXPECT_EQ(Vehicle(VEHICLE_J).Load(), 0);
    EXPECT_EQ(Stock(ZONE_STORE_ORDER_A_1), 3);
}

TEST_F(Vehicles, AnAwakeVehicleOpensItsPage) {
    StartWith({kBagsOnly});
    UI_SUB_TYPE tab{};
    // The page alone would not show which tab was asked for, so the tab is caught from the request
    // itself.
    GetChannels().uiShowSE.Subscribe(GetEngine().Root(), [&](const UIShowSEArg& request) { tab = request.UISubType; });
    Run("tap VEHICLE_C \n until page Machine");
    EXPECT_EQ(tab, UI_SUB_TYPE::MACHINE_TAB_VEHICLE_C);
    // This vehicle has no tab on the machine page; a tap leads to the manager whose level sets its
    // figures.
    Run("tap Close \n until page Menu \n tap VEHICLE_K \n until page ManagerLevelUp");
    EXPECT_EQ(Rule<ManagerSo>().CurrentActiveManagerType, MANAGER_TYPE::MANAGER_WORKSHOP_4);
}

}  // namespace
}  // namespace merrodale
