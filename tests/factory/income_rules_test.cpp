/*
 * Checks the arithmetic and the purchase rules behind factory income: rates, prices, caps, build
 * order and pay for time away. A test starts a game from an optional save, sets balances or levels
 * straight in storage, calls a rule object and compares the result with the coins, levels and
 * recorded tasks it leaves behind. Purchases are often tried twice in a row, because a refused or
 * repeated call must change nothing.
 */
#include "engine/content/text_table.h"
#include "factory/fields/zone_weed_area_manager_so.h"
#include "factory/fields/zone_weed_picker_hire_so.h"
#include "factory/fields/zone_weed_picker_tool_so.h"
#include "factory/fields/zone_weed_picker_train_so.h"
#include "factory/fields/zone_weed_planter_hire_so.h"
#include "factory/fields/zone_weed_planter_train_so.h"
#include "factory/income/income_so.h"
#include "factory/income/offline_so.h"
#include "factory/machines/machine_data.h"
#include "factory/machines/machine_level_up_so.h"
#include "factory/machines/machine_so.h"
#include "factory/stores/zone_store_manager_so.h"
#include "infrastructure/save/game_data.h"
#include "infrastructure/save/game_time.h"
#include "infrastructure/save/training.h"
#include "infrastructure/scene_state.h"
#include "progression/boosts/money_up_data.h"
#include "progression/boosts/speed_up_data.h"
#include "support/game_fixture.h"

namespace merrodale {
namespace {

using enum MACHINE_TYPE;
using testing::ElementsAre;
using testing::HasSubstr;

class IncomeRules : public GameFixture {
protected:
    MachineLevelUpSo& Upgrades() { return Rule<MachineLevelUpSo>(); }
    MachineStateObject& Machine(MACHINE_TYPE type) { return Storage().MachineData->At(type); }
};

TEST_F(IncomeRules, ANewFactoryEarnsItsClipperAndOneWorkerOfEachKind) {
    Start();
    EXPECT_DOUBLE_EQ(Upgrades().GetCurrentIncomePerSecondByType(CLIP_1), 0.77);
    EXPECT_DOUBLE_EQ(Upgrades().GetCurrentIncomePerSecondByType(BAGGING_1), 3.05);
    // The bagging machine quotes a rate before it is built, but the total leaves its 3.05 out:
    // clipper 0.77, picker 0.15 and planter 0.21 make 1.13.
    EXPECT_DOUBLE_EQ(Rule<IncomeSo>().GetCurrentTotalIncomePerSecond(), 0.77 + 0.15 + 0.21);
}

TEST_F(IncomeRules, EveryBonusMultipliesIn) {
    Start(R"({"GAME_DATA": {"RebuildLevel": 2}, "WEED_RESEARCH_DATA": {"CurrentLevel": 1},
              "MANAGER_DATA": {"ManagerStates": {"0": {"Level": 3}}}, "TRAINING": {"CollectionIncomeLevel": 6},
              "MACHINE_DATA": {"MachineStates": {"0": {"Level": 50}, "2": {"SpeedLevel": 4}}}})");
    Storage().MoneyUpData->CountDown = Storage().SpeedUpData->CountDown = 60;

    constexpr double kShared = 1.5 * 9 * 2;  // research, two rebuilds, the income boost
    constexpr double kLevelBonuses = 2 * 1.5;
    constexpr double kManager = 9;
    // At level 50 the clipper makes 14 + 70 = 84 a cycle; times 3, over 10 seconds, that is 25.2 a
    // second, then times 9 for the manager and 27 for the shared bonuses, 6123.6.
    EXPECT_DOUBLE_EQ(Upgrades().GetCurrentIncomePerSecondByType(CLIP_1),
                     (14 + 1.4 * 50) * kLevelBonuses / 10 * kManager * kShared);
    EXPECT_DOUBLE_EQ(Rule<ZoneWeedPickerTrainSo>().GetCurrentLevelIncomePreSecond(), 5.4 * 39.0625 * 2 / 18 * kShared);
    EXPECT_DOUBLE_EQ(Rule<ZoneWeedPlanterTrainSo>().GetCurrentLevelIncomePreSecond(), 0.21 * kShared);
    EXPECT_EQ(Upgrades().GetCurrentMachineDurationByType(BAGGING_1), 19.2) << "19.25 rounds to even";
}

TEST_F(IncomeRules, PricesRunOnFromTheListByASinglePrecisionFactor) {
    Start();
    EXPECT_EQ(Upgrades().GetMachineLevelUpCostByType(BAGGING_1, 1), 104.5);
    EXPECT_EQ(Upgrades().GetMachineLevelUpCostByType(BAGGING_1, 14), 185.2);
    // 185.2 is the last listed price. The next one multiplies it by 1.045 held as a float, which
    // gives 193.533992 where a double factor would give 193.534, so the stored type of the factor
    // matters.
    EXPECT_DOUBLE_EQ(Upgrades().GetMachineLevelUpCostByType(BAGGING_1, 15), 193.53399205207825);
    Machine(CIGARETTE_1).SpeedLevel = 16;
    EXPECT_DOUBLE_EQ(Upgrades().GetCurrentMachineSpeedLevelUpCostByType(CIGARETTE_1),
                     1.72e15 * double{1.16f} * double{1.16f});
}

TEST_F(IncomeRules, UpgradesArePaidInFullOrRefused) {
    Start();
    // The first upgrade costs 3.1: with 3 coins the call returns -1, with exactly the price it
    // returns the new level and leaves 0.
    Coins() = 3;
    EXPECT_EQ(Upgrades().LevelUp(CLIP_1), -1);
    Coins() = 3.1;
    EXPECT_EQ(Upgrades().LevelUp(CLIP_1), 2);
    EXPECT_EQ(Coins(), 0);
    EXPECT_THAT(tasks, ElementsAre("levelup_clipper1=2"));
    Run("expect event machine_CLIP_1_upgrade");

    // One below the cap, with coins to spare: the first call reaches 80 and the second must not
    // charge for a level that cannot be gained.
    Machine(CLIP_1).SpeedLevel = 79;
    Coins() = 1e9;
    Upgrades().SpeedLevelUp(CLIP_1);
    const double left = Coins();
    Upgrades().SpeedLevelUp(CLIP_1);
    EXPECT_EQ(Machine(CLIP_1).SpeedLevel, 80);
    EXPECT_EQ(Coins(), left);
    Run("expect event machine_CLIP_1_optimize");
}

TEST_F(IncomeRules, MachinesAreBuiltInOrderAndPaidForOnce) {
    Start(R"({"COIN_BALANCE": {"Amount": 2e6}})");
    auto& machines = Rule<MachineSo>();
    EXPECT_THAT(machines.CanBuild(BAGGING_2).second, HasSubstr(GetEngine().Texts().Translate("machine_title_3")));

    // The repeated BAGGING_1 costs nothing more, and BAGGING_3 is refused with 1,499,000 coins in
    // hand. RebuildLevel alone then makes it buildable, so the refusal was not about price.
    for (const MACHINE_TYPE type : {BAGGING_1, BAGGING_1, BAGGING_2, BAGGING_3})
        machines.UnlockArea(type);
    EXPECT_EQ(Coins(), 2e6 - 1000 - 5e5);
    EXPECT_THAT(tasks, ElementsAre("unlock_bagging1+1", "unlock_bagging2+1"));
    EXPECT_EQ(machines.CanBuild(BAGGING_3).second, GetEngine().Texts().Translate("machine_tip_16"));
    Storage().GameData->RebuildLevel = 1;
    EXPECT_TRUE(machines.CanBuild(BAGGING_3).first);

    EXPECT_FALSE(machines.CanShowMachineArea(BAGGING_3));
    Machine(BAGGING_2).Level = 25;
    EXPECT_TRUE(machines.CanShowMachineArea(BAGGING_3));
    EXPECT_FALSE(machines.CanShowMachineAreaBuildNotice(BAGGING_3));
}

TEST_F(IncomeRules, WorkerPurchasesStopAtTheirCaps) {
    // Each counter starts one below its cap, and the huge balance rules out price as the reason
    // for stopping on the second attempt.
    Start(R"({"TRAINING": {"CollectionHireCount": 14, "CollectionToolLevel": 19, "PlantationIncomeLevel": 59}})");
    Coins() = 1e31;
    for (int attempt = 0; attempt < 2; ++attempt) {
        Rule<ZoneWeedPickerHireSo>().Hire();
        Rule<ZoneWeedPickerToolSo>().LevelUp();
        Rule<ZoneWeedPlanterTrainSo>().LevelUp();
    }
    const Training& training = *Storage().Training;
    EXPECT_THAT(
        (std::array{training.CollectionHireCount, training.CollectionToolLevel, training.PlantationIncomeLevel}),
        ElementsAre(15, 20, 60));
    EXPECT_EQ(Rule<ZoneWeedPickerHireSo>().GetCurrentHireCost(), 0);
    EXPECT_EQ(Rule<ZoneWeedPickerToolSo>().GetToolEvolveLevel(), std::pair(3, 4));

    Coins() = 10;
    Rule<ZoneWeedPlanterHireSo>().Hire();
    Rule<ZoneWeedPlanterHireSo>().Hire();
    EXPECT_EQ(training.PlantationHireCount, 1);
    EXPECT_EQ(Coins(), 0);
    EXPECT_THAT(tasks, ElementsAre("hire_worker+1", "hire_worker+1"));
}

TEST_F(IncomeRules, AFieldIsBoughtOnce) {
    Start(R"({"COIN_BALANCE": {"Amount": 3e7}})");
    using enum ZONE_WEED_AREA_TYPE;
    // From 3e7 the second field takes 1e7 once. The repeat and the third field leave the 2e7
    // untouched, so two fields are open, counting the first.
    for (const auto area : {ZONE_WEED_AREA_2, ZONE_WEED_AREA_2, ZONE_WEED_AREA_3})
        Rule<ZoneStoreManagerSo>().Unlock(area);
    EXPECT_EQ(Coins(), 2e7);
    EXPECT_EQ(Rule<ZoneWeedAreaManagerSo>().GetUnlockZoneWeedAreaCount(), 2);
    EXPECT_FALSE(GetEngine().Root().Require("Field2/lock_mark").IsActive());
    EXPECT_TRUE(GetEngine().Root().Require("Field3/lock_mark").IsActive());
    Run("expect event plantation_ZONE_WEED_AREA_2_unlock");
}

TEST_F(IncomeRules, TimeAwayIsPaidOnceUpToItsCapAndOnlyForTheCurrentMap) {
    Start();
    auto& offline = Rule<OfflineSo>();
    const double income = Rule<IncomeSo>().GetCurrentTotalIncomePerSecond();
    offline.OfflineDuration = 119;
    EXPECT_FALSE(offline.CanShowOffline());
    offline.OfflineDuration = 120;
    EXPECT_TRUE(offline.CanShowOffline());

    offline.OfflineDuration = 4 * 3600;
    // Four hours away, 14,400 seconds, pay 2160 seconds of income; the factory manager flag set
    // next raises that to 4320.
    EXPECT_DOUBLE_EQ(offline.GetOfflineReward(), income * 2160);
    Storage().GameData->IsFactoryManagerPurchased = true;
    Coins() = 0;
    offline.WestWorldOfflineDuration = 500;
    offline.SendReward(2);
    // The first claim uses up the time away, so the second pays nothing even with a larger
    // multiplier. The other map's 500 seconds must survive both, as the last check reads them.
    offline.SendReward(3);
    EXPECT_DOUBLE_EQ(Coins(), income * 4320 * 2);

    Rule<SceneState>().isInWestWorld = true;
    EXPECT_EQ(offline.GetGameOfflineDuration(), 500);
}

TEST_F(IncomeRules, TheTownPaysWholeCoinsForTimeAwayOnceAndUpToItsCap) {
    Start();
    auto& offline = Rule<OfflineSo>();
    const std::int64_t now = driver->session.clock.Now();
    Storage().GameTime->latestSmallTownTimestamp = now - 119;
    EXPECT_FALSE(offline.CanShowSmallTownOffline());
    // Time away is derived from the saved timestamp: 119 seconds back is too short, while 125 is
    // enough and pays 37, a whole number.
    Storage().GameTime->latestSmallTownTimestamp = now - 125;
    EXPECT_TRUE(offline.CanShowSmallTownOffline());
    EXPECT_EQ(offline.GetSmallTownOfflineReward(), 37) << "a town with nothing open earns 1 a second";

    Storage().GameData->IsFactoryManagerPurchased = true;
    offline.SmallTownOfflineDuration = 100'000;
    const double before = Storage().SmallTownBalance->Amount;
    offline.SendSmallTownReward(2);
    offline.SendSmallTownReward(3);
    // The 100,000 seconds are cut to a payment of 10,800, doubled by the first claim; the second
    // adds nothing.
    EXPECT_EQ(Storage().SmallTownBalance->Amount - before, 2 * 10'800);
}

}  // namespace
}  // namespace merrodale
