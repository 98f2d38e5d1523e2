/*
 * Runs the production line through scene time, from growing and picking through the machines to
 * the order stocks, and checks that goods are moved and work is paid once. Tests put units
 * straight into a stock, wait, and compare stocks, coins, plot states and shown models. Some quit
 * and restart in the middle of a job, because progress is kept in the save while the scene is
 * started anew, so scene objects are looked up again afterwards.
 */
#include "engine/render/model.h"
#include "engine/render/model_instances.h"
#include "factory/fields/zone_weed_area_manager.h"
#include "factory/fields/zone_weed_data.h"
#include "factory/fields/zone_weed_handler_so.h"
#include "factory/fields/zone_weed_manager.h"
#include "factory/fields/zone_weed_picker_manager.h"
#include "factory/machines/machine_data.h"
#include "factory/machines/machine_level_up_so.h"
#include "factory/machines/machine_so.h"
#include "factory/machines/zone_machine_manager.h"
#include "factory/stores/zone_store_manager.h"
#include "infrastructure/save/game_data.h"
#include "progression/boosts/speed_up_data.h"
#include "progression/research/weed_research_data.h"
#include "support/game_fixture.h"

namespace merrodale {
namespace {

using enum MACHINE_TYPE;
using enum ZONE_STORE_TYPE;
using enum ZONE_WEED_STATE;
using testing::Contains;

/// The factory with its vehicles taken away, so that goods stay where a test puts them.
class Production : public GameFixture {
protected:
    void StartWithoutVehicles(std::string_view save = "{}") {
        Start(save);
        GetEngine().Root().Require("SceneGame/Vehicles").SetActive(false);
        // Zeroed after loading, so the coins a test reads are what was earned since, whatever
        // balance the save starts with.
        Coins() = 0;
    }

    ZoneMachine& Machine(MACHINE_TYPE type) { return *InScene<ZoneMachineManager>().zoneMachines.at(ToInt(type)); }
    ZoneWeed& Plot(int field, int index) {
        return *InScene<ZoneWeedAreaManager>().ZoneWeedManagers.at(field)->ZoneWeeds.at(index);
    }

    // Returns the name of the first live child with a model, or an empty string. Doomed children
    // are passed over because a model being replaced can still hang in the tree beside its
    // successor.
    static std::string ShownModel(const Component& component) {
        for (const Node* child : component.GetNode().Children()) {
            if (child->IsActive() && !child->IsDoomed() && child->Get<Model>()) return child->Get<Model>()->Name();
        }
        return {};
    }

    int CountPlots(ZONE_WEED_STATE state) {
        const auto& plots = InScene<ZoneWeedAreaManager>().ZoneWeedManagers.at(0)->ZoneWeeds;
        return static_cast<int>(std::ranges::count(plots, state, &ZoneWeed::State));
    }
};

TEST_F(Production, ACycleTakesOneUnitPutsOneAndPaysOnce) {
    StartWithoutVehicles();
    Wait(1);
    EXPECT_FALSE(Machine(CLIP_1).IsWorking());

    Stock(ZONE_STORE_MATERIAL_CLIP_AREA_A_1) = 1;
    // Half way through the 20-second cycle the unit is in neither stock: it has been taken but not
    // yet put out.
    Wait(10);
    EXPECT_EQ(Stock(ZONE_STORE_MATERIAL_CLIP_AREA_A_1) + Stock(ZONE_STORE_MATERIAL_CLIP_AREA_A_2), 0);
    // Payment falls between 19.8 and 20.3 seconds. The 25 seconds after it exceed a whole cycle,
    // so an empty stock is shown to start no second one.
    Wait(9.8);
    EXPECT_EQ(Coins(), 0);
    Wait(0.5);
    EXPECT_DOUBLE_EQ(Coins(), 15.4);
    Wait(25);
    EXPECT_DOUBLE_EQ(Coins(), 15.4);
    EXPECT_EQ(Stock(ZONE_STORE_MATERIAL_CLIP_AREA_A_2), 1);
}

TEST_F(Production, ACycleThatHasPutItsUnitOutIsPaidOnceAfterAQuit) {
    StartWithoutVehicles();
    Stock(ZONE_STORE_MATERIAL_CLIP_AREA_A_1) = 1;
    const auto clipper = [&]() -> MachineStateObject& { return Storage().MachineData->At(CLIP_1); };
    // Quits in the gap between putting the unit out and being paid; resuming must pay without
    // putting out a second unit.
    WaitUntil([&] { return clipper().IsPopped; });
    Run("restart \n until started");
    GetEngine().Root().Require("SceneGame/Vehicles").SetActive(false);
    EXPECT_EQ(Coins(), 0);
    EXPECT_TRUE(clipper().IsPopped);
    Wait(15);
    EXPECT_DOUBLE_EQ(Coins(), 15.4);
    EXPECT_FALSE(clipper().IsCycleUnderWay());
    EXPECT_EQ(Stock(ZONE_STORE_MATERIAL_CLIP_AREA_A_2), 1);
}

TEST_F(Production, EvolvingInMidCycleSwapsTheModelWithoutASecondTake) {
    StartWithoutVehicles(R"({"MACHINE_DATA": {"MachineStates": {"0": {"SpeedLevel": 24}}}})");
    Stock(ZONE_STORE_MATERIAL_CLIP_AREA_A_1) = 2;
    Wait(5);
    Coins() = 1e6;
    Rule<MachineLevelUpSo>().SpeedLevelUp(CLIP_1);
    Wait(14);
    EXPECT_EQ(ShownModel(Machine(CLIP_1)), "machines/TL_CLIP_1");
    // The second unit is the witness: a cycle begun afresh by the model swap would have taken it
    // too.
    EXPECT_EQ(Stock(ZONE_STORE_MATERIAL_CLIP_AREA_A_1), 1);
    EXPECT_EQ(Stock(ZONE_STORE_MATERIAL_CLIP_AREA_A_2), 1);
}

TEST_F(Production, ABuiltMachineComesIntoUseAndStopsWhenItsLineIsFull) {
    StartWithoutVehicles();
    EXPECT_FALSE(Storage().ZoneStoreData->At(ZONE_STORE_BOGGING_A_1).IsUsed());
    Coins() = 1000;
    Rule<MachineSo>().UnlockArea(BAGGING_1);
    EXPECT_TRUE(Storage().ZoneStoreData->At(ZONE_STORE_BOGGING_A_1).IsUsed());

    // Room for one bag more: the first fills the order stock to 36, the second waits at A_2 and
    // halts the machine, so two of the five units are used and 3 remain.
    Stock(ZONE_STORE_BOGGING_A_1) = 5;
    Stock(ZONE_STORE_ORDER_A_1) = 35;
    Wait(130);
    EXPECT_EQ(Stock(ZONE_STORE_ORDER_A_1), 36);
    EXPECT_EQ(Stock(ZONE_STORE_BOGGING_A_2), 1);
    EXPECT_EQ(Stock(ZONE_STORE_BOGGING_A_1), 3);
    EXPECT_EQ(std::ranges::count(tasks, "produce_bagging+1"), 2);
    EXPECT_EQ(InScene<ZoneStoreManager>()
                  .At(ZONE_STORE_BOGGING_A_1)
                  .GetNode()
                  .GetInChildren<ModelInstances>()
                  ->instances.size(),
              3);
}

TEST_F(Production, ABeltSendsOnlyWhatTheStockHasRoomForAndTwiceAsFastWhenBoosted) {
    StartWithoutVehicles();
    Storage().SpeedUpData->CountDown = 60;
    Stock(ZONE_STORE_ORDER_B_1) = 34;
    Stock(ZONE_STORE_BOTTLING_A_2) = Stock(ZONE_STORE_BOTTLING_B_2) = Stock(ZONE_STORE_BOTTLING_C_2) = 1;
    GetChannels().zoneStoreUpdatedSE.Raise();
    Wait(2.5);
    // Three lines hold one unit each but there is room for two; 35 and then 36 shows them
    // arriving, and the third unit stays put.
    EXPECT_EQ(Stock(ZONE_STORE_ORDER_B_1), 35);
    Wait(1.5);
    EXPECT_EQ(Stock(ZONE_STORE_ORDER_B_1), 36);
    EXPECT_EQ(Stock(ZONE_STORE_BOTTLING_C_2), 1);
}

TEST_F(Production, MachinesThatARebuildHasSweptAwayPayNothingIntoTheNewFactory) {
    StartWithoutVehicles(R"({"GAME_DATA": {"RebuildLevel": 8},
                             "MACHINE_DATA": {"MachineStates": {"10": {"IsBuilt": true, "SpeedLevel": 80}}}})");
    Stock(ZONE_STORE_CIGARETTE_C_1) = 5;
    Wait(5);
    Storage().GameData->RebuildLevel = 9;
    Storage().ResetUserData();
    // Read after the reset, so a late payout from a cycle begun in the old factory would show as a
    // change.
    const double startingCoins = Coins();
    Wait(10);
    EXPECT_EQ(Coins(), startingCoins);
}

TEST_F(Production, WhatBelongedToATripOrAJobIsNotLoaded) {
    StartWithoutVehicles(R"({
        "ZONE_STORE_DATA": {"ZoneWeedStoreStates": {"1": {"IsLocked": true, "preOccupy": 4, "CurrentCapacity": {"Amount": 7}}}},
        "ZONE_WEED_DATA": {"ZoneWeedStates": {"ZONE_WEED_AREA_1_0": {"ZoneWeedState": 0}, "ZONE_WEED_AREA_1_1": {"ZoneWeedState": 1},
                                              "ZONE_WEED_AREA_1_2": {"ZoneWeedState": 3}}}})");
    // The lock and the 4 reserved places belonged to a trip that is gone after loading; kept, they
    // would block room with nobody left to release them. The 7 goods stay.
    const ZoneStoreStateObject& store = Storage().ZoneStoreData->At(ZONE_STORE_WEED_AREA_2);
    EXPECT_FALSE(store.IsLocked);
    EXPECT_EQ(store.preOccupy, 0);
    EXPECT_EQ(store.Capacity(), 7);
    EXPECT_EQ(store.MaxCapacity, 36);
    EXPECT_EQ(CountPlots(PICKED), 1);
    EXPECT_EQ(CountPlots(RIPE), 41);
}

TEST_F(Production, APickerIsPaidAtOnceButHoldsTheHarvestUntilTheStoreHasRoom) {
    StartWithoutVehicles(R"({"TRAINING": {"CollectionHireCount": 1}})");
    Stock(ZONE_STORE_WEED_AREA_1) = 36;
    Wait(40);
    // A harvest pays its rate times its length, 0.15 * 12 = 1.8, when it is picked, though the
    // full store keeps the plot waiting.
    EXPECT_DOUBLE_EQ(Coins(), 0.15 * 12) << "a tutorial harvest";
    EXPECT_EQ(CountPlots(WAITING_FOR_COLLECT), 1);

    Stock(ZONE_STORE_WEED_AREA_1) = 0;
    Wait(0.4);
    EXPECT_EQ(CountPlots(PICKED), 1);
    EXPECT_THAT(tasks, Contains("pick_weed+1"));

    Wait(80);
    EXPECT_EQ(Stock(ZONE_STORE_WEED_AREA_1), 5);
    // Five harvests in all: four short ones of 12 seconds and one of the full 36, together 84
    // seconds or 12.6 coins.
    EXPECT_DOUBLE_EQ(Coins(), 0.15 * (4 * 12 + 36));

    const Vec3 place = InScene<ZoneWeedPickerManager>().zoneWeedPickers.at(0)->GetNode().Position();
    Run("restart\nuntil started");
    EXPECT_LT(glm::distance(InScene<ZoneWeedPickerManager>().zoneWeedPickers.at(0)->GetNode().Position(), place), 1);
}

TEST_F(Production, AHarvestAndAPlantingInHandGoOnAfterAQuitAndArePaidOnce) {
    StartWithoutVehicles(R"({"TRAINING": {"CollectionHireCount": 1, "PlantationHireCount": 1}})");
    Plot(0, 20).SetAsPicked();
    const auto job = [&](const char* worker) -> ZoneWeedWorkerJob& {
        return *Storage().ZoneWeedData->ZoneWeedWorkerJobs.At(worker);
    };
    WaitUntil([&] { return job("ZoneWeedPicker_0").IsActive() && job("ZoneWeedPlanter_0").IsActive(); });
    Wait(5);
    const float harvestLeft = job("ZoneWeedPicker_0").SecondsLeft;
    const float plantingLeft = job("ZoneWeedPlanter_0").SecondsLeft;
    EXPECT_LT(harvestLeft, 8);
    EXPECT_EQ(Coins(), 0);

    Run("restart \n until started");
    EXPECT_EQ(Coins(), 0);
    // The harvest had 12 seconds and the planting 20, so after 5 about 7 and 15 are left. This
    // wait covers both jobs yet ends before the next 12-second harvest can be paid.
    Wait(std::max(harvestLeft, plantingLeft) + 0.5);
    EXPECT_DOUBLE_EQ(Coins(), 0.15 * 12 + 0.21 * 20);
    EXPECT_EQ(Stock(ZONE_STORE_WEED_AREA_1), 1);
    EXPECT_EQ(Plot(0, 20).State(), GROWING);
}

TEST_F(Production, APlantedPlotGrowsForFourMinutesAsTheResearchedStrain) {
    StartWithoutVehicles(R"({"TRAINING": {"PlantationHireCount": 2}})");
    ZoneWeed& plot = Plot(0, 20);
    plot.SetAsPicked();
    Wait(30);
    EXPECT_DOUBLE_EQ(Coins(), 4.2) << "only one of the two plants it";

    std::vector<std::string> looks;
    for (int minute = 0; minute < 3; ++minute) {
        looks.push_back(ShownModel(plot));
        Wait(60);
    }
    looks.push_back(ShownModel(plot));
    EXPECT_THAT(looks, testing::ElementsAre("plants/DM_1_01", "plants/DM_1_02", "plants/DM_1_03", "plants/DM_1_04"));

    // Research changes while the plant is still growing, and it ripens as the new strain: level 0
    // shows DM_1, level 2 shows DM_3.
    Storage().WeedResearchData->CurrentLevel = 2;
    GetChannels().weedResearchUpdatedSE.Raise();
    Wait(200);
    EXPECT_EQ(plot.State(), RIPE);
    EXPECT_EQ(ShownModel(plot), "plants/DM_3_05");
}

TEST_F(Production, WorkersGoToTheNearestOpenFieldWhoseStoreHasRoom) {
    StartWithoutVehicles(R"({"ZONE_WEED_DATA": {"ZoneWeedAreaStates": {"1": {"IsLocked": false}}}})");
    const auto findFrom = [&](const ZoneWeed& plot) {
        return ZoneWeedHandlerSo(InScene<ZoneWeedAreaManager>(), Storage())
            .FindNearZoneWeedAreaItem(plot.GetNode().Position(), RIPE);
    };
    EXPECT_EQ(findFrom(Plot(1, 5)), &Plot(1, 5));
    EXPECT_EQ(findFrom(Plot(2, 6)), &Plot(0, 0)) << "the third field is locked";
    Plot(0, 0).SetAsLocked();
    EXPECT_EQ(findFrom(Plot(2, 6)), &Plot(0, 7));

    // Filling the first field's store sends workers to the second field; with both stores full the
    // search falls back to the nearest ripe plot, so a worker still gets one.
    Stock(ZONE_STORE_WEED_AREA_1) = 36;
    EXPECT_EQ(findFrom(Plot(0, 6)), &Plot(1, 0));
    Stock(ZONE_STORE_WEED_AREA_2) = 36;
    EXPECT_EQ(findFrom(Plot(0, 6)), &Plot(0, 6));
}

}  // namespace
}  // namespace merrodale
