/*
 * Checks what town buildings earn, what their levels cost and when a cycle is paid. Levels, cards
 * and boosts are written straight into the stored data, and the rules are then asked for the
 * result. RefreshBuildProcess brings a cycle up to the current time and tells how far it is, from
 * 0 to 1, and SendSmallTownBuildReward collects it. The later tests move the clock forwards and
 * backwards between these two calls.
 */
#include "modes/small_town/small_town_administrator_so.h"
#include "modes/small_town/small_town_data.h"
#include "modes/small_town/small_town_so.h"
#include "progression/boosts/money_up_data.h"
#include "support/shopper_fixture.h"

namespace merrodale {
namespace {

using enum SMALL_TOWN_TYPES;

class SmallTownRulesTest : public ShopperFixture {
protected:
    SmallTownSo& Town() { return Rule<SmallTownSo>(); }
    int& Level(SMALL_TOWN_TYPES type) { return Storage().SmallTownData->SmallTownBuildStateObjects.At(type)->Level; }
    // The states are kept by administrator, not by building, so the building's type is translated
    // first.
    SmallTownAdministratorStateObject& Administrator(SMALL_TOWN_TYPES type) {
        return *Storage().SmallTownData->AdministratorStates.At(AdministratorOf(type));
    }
};

TEST_F(SmallTownRulesTest, AdministratorsAndBoostsRaiseTheIncome) {
    Level(SMALL_TOWN_1) = Level(SMALL_TOWN_2) = Level(SMALL_TOWN_3) = 1;
    EXPECT_EQ(Town().GetSmallTownItemBuildReward(SMALL_TOWN_1), 60);
    Administrator(SMALL_TOWN_1).Level = 1;
    EXPECT_EQ(Town().GetSmallTownItemBuildReward(SMALL_TOWN_1), 71) << "single precision falls just short of 72";

    // A speed administrator's cycle pays the same, four times as often.
    const double reward = Town().GetSmallTownItemBuildReward(SMALL_TOWN_3);
    Administrator(SMALL_TOWN_3).Level = 10;
    EXPECT_EQ(Town().GetSmallTownItemDurationMinute(SMALL_TOWN_3), 30);
    EXPECT_EQ(Town().GetSmallTownItemBuildReward(SMALL_TOWN_3), reward);

    EXPECT_EQ(Town().GetSmallTownItemBuildReward(SMALL_TOWN_2), 186);
    Storage().SmallTownExperienceUpData->CountDown = 1;
    // Doubling 186 would give 372. The result of 373 shows that the fraction is dropped after the
    // boost, not before.
    EXPECT_EQ(Town().GetSmallTownItemBuildReward(SMALL_TOWN_2), 373);
    Storage().MoneyUpData->CountDown = 1;
    EXPECT_EQ(Town().GetSmallTownItemBuildReward(SMALL_TOWN_2), 373) << "the two boosts do not stack";
}

TEST_F(SmallTownRulesTest, ALevelUpIsRefusedWhenShortOrAtTheLastLevel) {
    double& experience = Storage().SmallTownBuildEmpiricalBalance->Amount;
    Level(SMALL_TOWN_1) = 9;
    experience = 1099;
    EXPECT_FALSE(Town().LevelUp(SMALL_TOWN_1));
    // This would pay for two levels at 1100 each, so the second refusal is due to level 10 being
    // the last and must cost nothing.
    experience = 2200;
    EXPECT_TRUE(Town().LevelUp(SMALL_TOWN_1));
    EXPECT_FALSE(Town().LevelUp(SMALL_TOWN_1));
    EXPECT_EQ(experience, 1100);
    EXPECT_EQ(Town().GetEffectString(SMALL_TOWN_1), "3.5");
    EXPECT_EQ(Town().GetEffectString(SMALL_TOWN_2, 1), "5%");
}

TEST_F(SmallTownRulesTest, TheFirstCycleIsReadyAtOnceAndAnAdministratorCollectsFromLevelTwo) {
    double& coins = Storage().SmallTownBalance->Amount;
    Level(SMALL_TOWN_1) = 1;
    EXPECT_EQ(Town().RefreshBuildProcess(SMALL_TOWN_1), 1);
    EXPECT_EQ(Town().CheckAllCouldCollect(), SMALL_TOWN_1);
    Town().SendSmallTownBuildReward(SMALL_TOWN_1);
    // The second call finds the cycle already collected and adds nothing: the balance grows by 60
    // once, to 2060.
    Town().SendSmallTownBuildReward(SMALL_TOWN_1);
    EXPECT_EQ(coins, 2060);
    Run("skip 450");
    // A cycle of this building lasts 900 seconds, so 450 are half of it.
    EXPECT_EQ(Town().RefreshBuildProcess(SMALL_TOWN_1), 0.5f);

    auto& administrators = Rule<SmallTownAdministratorSo>();
    Administrator(SMALL_TOWN_1).SummonCardCount = 6;
    Storage().HireCardBalance->Amount = 199;
    EXPECT_TRUE(administrators.LevelUp(AdministratorOf(SMALL_TOWN_1)));
    EXPECT_FALSE(administrators.LevelUp(AdministratorOf(SMALL_TOWN_1)));
    // One more card than the 199 with which the level up was refused is enough.
    Storage().HireCardBalance->Amount = 200;
    EXPECT_TRUE(administrators.LevelUp(AdministratorOf(SMALL_TOWN_1)));
    Run("skip 9000");
    EXPECT_EQ(Town().RefreshBuildProcess(SMALL_TOWN_1), 0);
    // Ten cycles' worth of time has gone by, but the administrator collects a single one: 84 is 60
    // raised by 40%.
    EXPECT_NEAR(coins, 2060 + 84, 1) << "missed cycles are not banked";
}

TEST_F(SmallTownRulesTest, ACycleIsPaidOnceWhereverTheClockGoesAndOneBegunFarAheadGivesWay) {
    const double& coins = Storage().SmallTownBalance->Amount;
    Level(SMALL_TOWN_1) = 1;
    Town().RefreshBuildProcess(SMALL_TOWN_1);
    Town().SendSmallTownBuildReward(SMALL_TOWN_1);
    Run("skip 86400");
    EXPECT_EQ(Town().RefreshBuildProcess(SMALL_TOWN_1), 1);
    Town().SendSmallTownBuildReward(SMALL_TOWN_1);
    EXPECT_EQ(coins, 2120);
    // The first move goes back to before the last collect, the second ends 400 seconds short of
    // it. The process stays at 0 both times, so turning the clock back earns nothing.
    for (const char* move : {"skip -86400", "skip 86000"}) {
        Run(move);
        EXPECT_EQ(Town().RefreshBuildProcess(SMALL_TOWN_1), 0) << move;
    }
    // Of these, 400 seconds lead back to the moment of the last collect and 900 make up a full
    // cycle.
    Run("skip 1300");
    EXPECT_EQ(Town().RefreshBuildProcess(SMALL_TOWN_1), 1) << "a cycle from the last collect";
    Town().SendSmallTownBuildReward(SMALL_TOWN_1);

    Run("skip 864000");
    Town().RefreshBuildProcess(SMALL_TOWN_1);
    Town().SendSmallTownBuildReward(SMALL_TOWN_1);
    // The running cycle now begins ten days ahead. Waiting for it would block the building for
    // that long, so it is dropped and a new one starts here, ready after the usual 900 seconds.
    Run("skip -864000");
    EXPECT_EQ(Town().RefreshBuildProcess(SMALL_TOWN_1), 0);
    Run("skip 900");
    EXPECT_EQ(Town().RefreshBuildProcess(SMALL_TOWN_1), 1);
}

}  // namespace
}  // namespace merrodale
