/*
 * Checks the rules for missions, tutorial flags and the season pass, mostly by raising progress
 * events and reading the save. The season tests need no game: they hand PassData a local time and
 * look at where its days and seasons end. The pass tests run in a game, where StartPassTask must
 * come before progress earns anything.
 */
#include "infrastructure/scene_state.h"
#include "progression/missions/task_system_so.h"
#include "progression/pass/pass_data.h"
#include "progression/pass/pass_system_manager.h"
#include "progression/tutorial/guide_data.h"
#include "progression/tutorial/guide_so.h"
#include "support/game_fixture.h"

namespace merrodale {

namespace {

using testing::ElementsAre;

using MissionRulesTest = GameFixture;
using TutorialFlagsTest = GameFixture;

TEST_F(MissionRulesTest, SomeCountOnlyOnShowAndEachPaysOnce) {
    StartWith();
    auto& missions = Rule<TaskSystemSo>();
    const TaskIncrSE& progress = GetChannels().taskIncrSE;
    const auto count = [this](int id) { return Storage().TaskSystemData->GetTaskSystemStateObjectByTaskId(id)->Count; };
    progress.Raise({"complete_order"});
    progress.Raise({"hire_worker", 2});
    progress.Raise({"levelup_bagging1", 80, true});
    progress.Raise({"levelup_bagging1", 81, true});
    // Mission 3 is not on show, so its order is not counted. One event can feed two missions, as
    // hire_worker does. The flag on the last two events makes the amount replace the count: 80 and
    // then 81 give 81, not 161.
    EXPECT_THAT((std::vector{count(3), count(4), count(32), count(2), count(15)}), ElementsAre(0, 2, 2, 81, 81));

    // The list is a copy, so open[2] still means the same mission after it has been paid and the
    // show has moved on.
    const std::vector<TaskSystemObject> open = missions.GetAvailableTaskObject();
    const double before = Coins();
    EXPECT_FALSE(missions.TaskReceived(open[0]));
    EXPECT_TRUE(missions.TaskReceived(open[2]));
    const double paid = Coins();
    EXPECT_GT(paid, before);
    EXPECT_FALSE(missions.TaskReceived(open[2]));
    EXPECT_EQ(Coins(), paid);

    progress.Raise({"complete_order"});
    EXPECT_EQ(count(3), 1) << "it has moved up into the three on show";
}

TEST_F(TutorialFlagsTest, EachIsSetOnceAndNeverInDaruDirev) {
    StartWith();
    GuideData& flags = *Storage().GuideData;
    auto& guide = Rule<GuideSo>();
    flags.CanGuideMachine0 = flags.CanGuidePlanter = false;
    int updates = 0;
    GetChannels().menuUpdatedSE.Subscribe(GetEngine().Root(), [&] { ++updates; });

    Rule<SceneState>().isInWestWorld = true;
    guide.IncrPickerWorkFinishedCount();
    guide.CheckGuideTips();
    Rule<SceneState>().isInWestWorld = false;
    EXPECT_FALSE(flags.CanGuideTips);

    std::vector<int> unlockingHarvests;
    for (int harvest = 1; harvest <= 20; ++harvest) {
        // Reset before the harvest, so an update is put down to the harvest that caused it.
        updates = 0;
        guide.IncrPickerWorkFinishedCount();
        if (updates > 0) unlockingHarvests.push_back(harvest);
    }
    // The harvest made in the other map is not counted. If it were, the unlocks would come one
    // harvest earlier, at 2 and 12.
    EXPECT_THAT(unlockingHarvests, ElementsAre(3, 13));
    EXPECT_TRUE(flags.CanGuideMachine0 && flags.CanGuidePlanter);
}

TEST(PassSeasonTest, DaysAndSeasonsEndAtMidnightsCountedFromTheFirstDay) {
    PassData pass;
    EXPECT_FALSE(pass.RollOver({2026, 3, 1}));
    EXPECT_TRUE(pass.StartPassSystem(false, {2026, 3, 1, 15}));
    EXPECT_FALSE(pass.StartPassSystem(false, {2026, 3, 1, 16}));
    pass.AllWeedSeedCount = 700;
    pass.PurchaseVavavoDode();

    EXPECT_FALSE(pass.RollOver({2026, 3, 1, 23, 59, 59}));
    EXPECT_TRUE(pass.RollOver({2026, 3, 2}));
    EXPECT_FALSE(pass.RollOver({2026, 3, 2}));
    // The day has changed but the season has not. It covers 14 days from 1 March and ends at the
    // midnight that begins 15 March, so the seeds and the purchase are still there.
    EXPECT_TRUE(pass.RollOver({2026, 3, 14, 23, 59, 59}));
    EXPECT_EQ(pass.AllWeedSeedCount, 700);
    EXPECT_TRUE(pass.IsVavavoDodePurchase());

    EXPECT_TRUE(pass.RollOver({2026, 4, 2, 8}));
    // Seasons follow each other from the first day even if nobody played: 1 March, 15 March, 29
    // March, and so to 12 April. The new season starts without seeds or purchase.
    EXPECT_EQ(pass.PassEndTime, LocalTime(2026, 4, 12));
    EXPECT_EQ(pass.AllWeedSeedCount, 0);
    EXPECT_FALSE(pass.IsVavavoDodePurchase());
}

TEST(PassSeasonTest, AClockSeasonsBeforeTheFirstDayOpensOneSeasonAndNotOneEverySecond) {
    PassData pass;
    pass.StartPassSystem(false, {2026, 3, 1, 15});
    EXPECT_TRUE(pass.RollOver({2026, 1, 1, 9}));
    EXPECT_FALSE(pass.RollOver({2026, 1, 1, 9, 0, 1}));
    // The same 14-day grid is carried back from 1 March: 56 days earlier is 4 January, the first
    // season end after the clock's 1 January.
    EXPECT_EQ(pass.PassEndTime, LocalTime(2026, 1, 4));
    EXPECT_EQ(pass.TaskEndTime, LocalTime(2026, 1, 2));
}

class PassRulesTest : public GameFixture {
protected:
    PassSystemManager& Pass() { return Rule<PassSystemManager>(); }
    int& Seeds() { return Storage().PassData->AllWeedSeedCount; }
};

TEST_F(PassRulesTest, TasksPaySeedsUpToTheDaysCapOnceThePassHasStarted) {
    StartWith();
    const TaskIncrSE& progress = GetChannels().passTaskIncrSE;
    progress.Raise({"cost_money"});
    EXPECT_EQ(Seeds(), 0);

    Pass().StartPassTask();
    EXPECT_EQ(Seeds(), 500) << "the login";
    progress.Raise({"get_hirecard_150", 149});
    EXPECT_EQ(Seeds(), 500);
    // The three events bring 600 cards but pay 80 seeds, twice the 40 that 150 cards earn. The
    // day's cap swallows the rest.
    progress.Raise({"get_hirecard_150", 301});
    progress.Raise({"get_hirecard_150", 150});
    EXPECT_EQ(Seeds(), 580);

    Run("skip 86400 \n wait 3");
    progress.Raise({"get_hirecard_150", 150});
    // The new day adds 500 for the login and 40 for the cards to the 580, and the cap starts
    // afresh.
    EXPECT_EQ(Seeds(), 1120);
}

TEST_F(PassRulesTest, LevelsGoOnPastTheTableAndEachRewardIsPaidOnce) {
    StartWith();
    const PassRewardSystemDataSo& levels = Pass().passRewardSystemDataSo;
    // A level takes 500 seeds, and the count goes on at that price: 18700 is 37 levels, or 18500
    // seeds, with 200 left over.
    EXPECT_EQ(levels.ProgressAt(499), (PassLevelProgress{0, 499, 500}));
    EXPECT_EQ(levels.ProgressAt(17499), (PassLevelProgress{34, 499, 500}));
    EXPECT_EQ(levels.ProgressAt(18700), (PassLevelProgress{37, 200, 500}));

    Pass().StartPassTask();
    Seeds() = 18700;
    constexpr int kDiamondLevel = 6;
    for (const bool premium : {false, false, true})
        Pass().CollectReward(kDiamondLevel, premium, {}, false);
    // One payment comes out of three attempts: the second free claim is a repeat, and the premium
    // one comes before the purchase.
    EXPECT_EQ(Diamonds(), 25);

    for (int level = 1; level <= 35; ++level)
        Storage().PassData->PassNormalRewardState.Set(level, 1);
    EXPECT_FALSE(Pass().HaveRewardUnReceive()) << "the open-ended row has no free reward";
    Pass().PurchaseVavavoDode();
    EXPECT_TRUE(Pass().HaveRewardUnReceive());
    // Level 37 is two past the 35 in the table, so row 36 can be collected twice. A third attempt
    // changes nothing, and the count stays at 0.
    for (const int left : {1, 0, 0}) {
        Pass().CollectReward(36, true, {}, true);
        EXPECT_EQ(Pass().GetHaveMaxRewardUnCollect(), left);
    }
}

}  // namespace

}  // namespace merrodale
