/*
 * Checks the shared game data on top of the shopper fixture: the bonuses it works out from
 * managers and small town buildings, the balances it changes, and the package boxes it hands out.
 * The first two tests then set the west world flag and repeat their calls, since the same data
 * must behave differently there.
 */
#include "infrastructure/config/global_config_data_manager.h"
#include "modes/small_town/small_town_data.h"
#include "progression/managers/manager_data_so.h"
#include "support/shopper_fixture.h"

namespace merrodale {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using GlobalDataTest = ShopperFixture;

TEST_F(GlobalDataTest, EachSuperManagerGivesItsOwnBonusAndNoneCountsInDaruDirev) {
    using enum MANAGER_TYPE;
    // Each manager gets a different level, and the level is the index of its row in the table. A
    // bonus read from another manager's level would therefore come from the wrong row and show up
    // below.
    ManagerOf(MANAGER_SUPER_1).Level = 1;
    ManagerOf(MANAGER_SUPER_2).Level = 4;
    ManagerOf(MANAGER_SUPER_3).Level = 7;
    ManagerOf(MANAGER_SUPER_4).Level = 10;
    Storage().SmallTownData->SmallTownBuildStateObjects.At(SMALL_TOWN_TYPES::SMALL_TOWN_1)->Level = 2;
    Storage().SmallTownData->SmallTownBuildStateObjects.At(SMALL_TOWN_TYPES::SMALL_TOWN_5)->Level = 3;
    // Works the values out anew on every call, so the same list can be compared before and after
    // the flag changes. In the west world the factors fall back to 1 and the additions to 0.
    const auto bonuses = [&data = GlobalData()] {
        return std::vector<double>{
            data.GetSuperManagerOfflineIncomeIncr(), data.GetSuperManagerCustomerCashIncr(),
            data.GetSuperManagerCakeAndWeedIncr(),   data.GetSuperManagerMachineIncomeIncr(),
            data.GetSmallTownLine1EarningsEffect(),  static_cast<double>(data.GetSmallTownOrderIntervalTimeEffect())};
    };
    const auto& rows = Rule<GlobalConfigDataManager>().GetManagerDataSo().ManagerSuperDataObjects;
    EXPECT_THAT(bonuses(), ElementsAre(rows[1].OfflineIncomeIncr, rows[4].CustomerCashIncr, rows[7].CakeAndWeedIncr,
                                       rows[10].MachineIncomeIncr, 1.5, 15));

    Rule<SceneState>().isInWestWorld = true;
    EXPECT_THAT(bonuses(), ElementsAre(1, 1, 0, 1, 1, 0));
}

TEST_F(GlobalDataTest, BalanceChangesCountTowardsGoalsOnTheMainMapOnly) {
    // Adding 2.5 to 41 stops at 42, yet the goals count 2, so they follow the amount asked for and
    // not the 1 gained. The 3.5 counts as 4. Spending small town coins and the refused diamond
    // payment add nothing to any goal.
    Storage().WeedCakeBalance->Amount = 41;
    GlobalData().IncrCakeBalance(2.5);
    GlobalData().IncrSmallTownBalance(3.5);
    GlobalData().IncrSmallTownBalance(-7);
    EXPECT_FALSE(GlobalData().TryDecrDiamondAmount(421));
    EXPECT_TRUE(GlobalData().TryDecrDiamondAmount(20));
    EXPECT_EQ(Storage().WeedCakeBalance->Amount, 42);
    EXPECT_THAT(std::exchange(passTasks, {}),
                ElementsAre("get_hirecard_150+2", "earn_small_town_coin+4", "cost_diamond+20"));
    EXPECT_THAT(std::exchange(tasks, {}), ElementsAre("cake_collect+2"));

    Rule<SceneState>().isInWestWorld = true;
    GlobalData().IncrWineBalance(3);
    EXPECT_EQ(Storage().WeedWineBalance->Amount, 3);
    EXPECT_THAT(passTasks, IsEmpty());
    EXPECT_THAT(tasks, IsEmpty());
}

TEST_F(GlobalDataTest, PackageBoxesComeLastKindFirst) {
    // Each call uses up one box. The last entry has a count of 0 and is passed over, so "b" comes
    // first and then "a" twice.
    GlobalData().PackageBoxIds() = {{"a", 2}, {"b", 1}, {"none", 0}};
    for (const char* expected : {"b", "a", "a", ""}) {
        EXPECT_EQ(GlobalData().GetCurrentBoxId(), expected);
    }
}

}  // namespace
}  // namespace merrodale
