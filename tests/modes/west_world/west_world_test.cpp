/*
 * Plays the timed second map and checks its calendar, its score with the rewards for it, and the
 * separation of its save from the main map's. Rounds follow the wall clock, so tests skip time to
 * reach a phase. The best balance of a round is kept as a score under that round's number and is
 * paid out after the round. StartAfterVisit plants such a score and Join enters the map. The time
 * zone is fixed for the whole fixture, because the phases depend on local time.
 */
#include <cstdlib>
#include <ctime>

#include "engine/widgets/inspection.h"
#include "engine/widgets/layout.h"
#include "infrastructure/flow/scene_persistence.h"
#include "infrastructure/global_data_manager.h"
#include "infrastructure/save/game_data.h"
#include "infrastructure/save/training.h"
#include "infrastructure/scene_state.h"
#include "modes/west_world/pages/package_reward_item.h"
#include "modes/west_world/west_world_cycle.h"
#include "modes/west_world/west_world_data.h"
#include "modes/west_world/west_world_manager.h"
#include "modes/west_world/west_world_milestone_data_so.h"
#include "modes/west_world/west_world_start.h"
#include "progression/managers/manager_data.h"
#include "progression/managers/manager_so.h"
#include "support/game_fixture.h"

namespace merrodale {
namespace {

using enum WEST_WORLD_STATE;

constexpr std::int64_t kHour = 3600;
constexpr std::int64_t kDay = 24 * kHour;
/// The round in which the driver's clock starts, with the map open for another 62.5 hours.
constexpr int kRound = 218;

// Sets the time zone of the whole process for as long as the object lives. Objects may be nested
// if they end in reverse order, as a local one does inside a test of the fixture below.
class TimeZone {
public:
    explicit TimeZone(const char* rule) {
        // The value is copied into a string because setenv may invalidate the pointer that getenv
        // returned.
        if (const char* old = std::getenv("TZ")) before = old;
        setenv("TZ", rule, 1);
        tzset();
    }
    ~TimeZone() {
        // An empty optional means TZ was not set at all, which is different from set to an empty
        // text, so it is removed again.
        before ? setenv("TZ", before->c_str(), 1) : unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> before;
};

class WestWorldTest : public GameFixture {
protected:
    /// With the map unlocked, and a visit of that round scored.
    void StartAfterVisit(int round, double maxDollar, const std::string& more = {}) {
        // The extra text is pasted behind the last member, so it has to begin with a comma. The
        // score is written into the running game afterwards and replaces whatever the start left
        // there.
        StartWith(R"("ES3_CACHE_WEST_WORLD_DATA": {"IsOpen": true})" + more);
        Score() = {round, maxDollar};
    }
    void Join() { Run("tap WestWorldEntry \n until tappable Join \n tap Join \n until page WestWorldMenu"); }
    WestWorldMilestoneData& Score() { return Storage().WestWorldData->WestWorldMilestoneData; }
    // Looks at the present screen without waiting, so the caller must let a page settle first.
    bool IsTappable(const std::string& name) {
        return std::ranges::any_of(InspectScreen(GetEngine()).tappable,
                                   [&](const auto& target) { return target.node->Name() == name; });
    }

    TimeZone utc{"UTC0"};
};

TEST_F(WestWorldTest, TheCycleWaitsOpensAndClosesByTheWallClock) {
    Start();
    constexpr std::int64_t kStart = 1687910400;  // 2023-06-28 00:00 UTC
    const auto at = [&](std::int64_t now) {
        // A clock and a cycle are built for the asked moment, which leaves the running game's time
        // alone.
        const ManualClock clock(now);
        const WestWorldCycle cycle(clock, Rule<WestWorldStart>(), Rule<GlobalConfigDataManager>());
        const WestWorldCycle::Phase phase = cycle.WestWorldTimeDownLoad();
        return std::tuple(phase.state, phase.secondsLeft, cycle.GetCurrentWestWorldRound());
    };
    // Seconds are counted from midnight. A round waits 43200 s, is open for 259200 s and is closed
    // for 86400 s, together 388800 s or 4.5 days. At 302400 the map is still open with 0 s left,
    // and one second later it is closed. At 388800 the wait of round 2 begins.
    const std::tuple<std::int64_t, WEST_WORLD_STATE, std::int64_t, int> cases[] = {
        {-10, WAITTING_OPEN, 43210, 1}, {43199, WAITTING_OPEN, 1, 1}, {43200, OPEN, 259200, 1},
        {302400, OPEN, 0, 1},           {302401, CLOSE, 86399, 1},    {388800, WAITTING_OPEN, 43200, 2},
    };
    for (const auto& [elapsed, state, left, round] : cases) {
        EXPECT_EQ(at(kStart + elapsed), std::tuple(state, left, round)) << elapsed;
    }

    // The count began in summer time; 180 days on, in winter, the map still opens at noon.
    const TimeZone europe("CET-1CEST,M3.5.0,M10.5.0/3");
    // 180 days are 40 rounds of 4.5 days, hence round 41. 11:00 UTC is noon in this zone in
    // winter, and the full 259200 s left show that the map has opened at that very second.
    EXPECT_EQ(at(kStart + 180 * kDay + 11 * kHour), std::tuple(OPEN, 259200, 41));
}

TEST_F(WestWorldTest, ACollectedRoundStaysShutUntilTheNextOpensUnlessTheClockIsAWeekBehindItsEnd) {
    StartWith(R"("ES3_CACHE_WEST_WORLD_DATA": {"IsOpen": true, "LatestCollectedRound": 218})");
    const std::int64_t roundEnds = Rule<Clock>().Now() + 225000;
    const std::int64_t nextOpens = roundEnds + 36 * kHour;  // after a day closed and the wait
    // This is a week before the closed day ends, or six days before the round closes. At this
    // second the collected round still blocks the map; one second earlier it no longer does.
    const std::int64_t weekBehind = roundEnds + kDay - 7 * kDay;
    WestWorldManager& manager = InScene<WestWorldManager>();
    const std::tuple<std::int64_t, WEST_WORLD_STATE, std::int64_t> cases[] = {
        {roundEnds - 5 * kHour, CLOSE, nextOpens}, {weekBehind, CLOSE, nextOpens},
        {weekBehind - 1, OPEN, weekBehind - 1},  // round 217, on its third day
        {roundEnds + 100, CLOSE, nextOpens},       {nextOpens, OPEN, nextOpens},
    };
    for (const auto& [now, state, opens] : cases) {
        SCOPED_TRACE(now - roundEnds);
        // The cases are not in order of time, so the skip can be negative: from 5 hours before the
        // close to 6 days before it takes about -500400 s.
        Run("skip " + std::to_string(now - Rule<Clock>().Now()));
        manager.RefreshState();
        EXPECT_EQ(manager.WestWorldState, state);
        // Adding the time left to the present gives a fixed moment that can be compared across
        // cases. An open map has 0 left, so there the sum is the present itself.
        EXPECT_EQ(now + manager.GetTime2WestOpen(), opens);
        EXPECT_EQ(manager.CanCollect(), false);
    }

    // Spent progress of a collected round is none, and the next visit stamps its own round.
    Score() = {218, 5e4};
    // 5e4 reaches the first milestone, so the collected mark on round 218 is what holds the
    // rewards back.
    EXPECT_FALSE(manager.CanCollect());
    Wait(1);
    Join();
    EXPECT_EQ(Score().WestWorldRewardRound, 219);

    // A round joined under a collected round that has given way forgets it.
    StartWith(R"("ES3_CACHE_WEST_WORLD_DATA": {"IsOpen": true, "LatestCollectedRound": 220})");
    // Round 220 closes 9 days after round 218, about 11.6 days from now. That is more than the six
    // days found above, so its mark gives way and is reset to 0.
    Join();
    EXPECT_EQ(Score().WestWorldRewardRound, kRound);
    EXPECT_EQ(Storage().WestWorldData->LatestCollectedRound, 0);
}

TEST_F(WestWorldTest, AMilestoneIsReachedAtItsThreshold) {
    Start();
    const auto& milestones = Rule<WestWorldMilestoneDataSo>();
    // Progress runs from zero to the next threshold and not from the last one: at 5e4 it is 5e4 /
    // 1e7 = 0.005. Beyond the tenth milestone the need stays at 5e21 and progress stops at 1.
    const std::tuple<double, int, double, float> cases[] = {
        {49999, 0, 5e4, 0.99998f}, {5e4, 1, 1e7, 0.005f}, {4e21, 9, 5e21, 0.8f}, {1e40, 10, 5e21, 1}};
    for (const auto& [best, reached, need, progress] : cases) {
        Score().MaxDollar = best;
        EXPECT_EQ(milestones.GetCurrentFinishMilestoneCount(), reached) << best;
        EXPECT_EQ(milestones.GetCurrentMilestoneNeedDollar(), need) << best;
        EXPECT_FLOAT_EQ(milestones.GetCurrentProgress(), progress) << best;
    }
}

TEST_F(WestWorldTest, JoiningFromAPageLeftOpenIntoTheNextRoundCollectsInstead) {
    StartAfterVisit(kRound, 6e4);
    // 388800 s is one whole cycle, so the tap falls in the same phase of round 219. The 6e4 of
    // round 218 is past the first threshold and must be collected before a new visit can replace
    // it.
    Run("tap WestWorldEntry \n until tappable Join \n skip 388800 \n tap Join \n until tappable Collect 5");
    EXPECT_FALSE(Rule<SceneState>().isInWestWorld);
    EXPECT_EQ(Score().MaxDollar, 6e4);
}

TEST_F(WestWorldTest, TheEntryFollowsTheUnlockAndThePhase) {
    StartWith();
    EXPECT_FALSE(IsTappable("WestWorldEntry"));
    Storage().WestWorldData->IsOpen = true;
    Wait(2);
    EXPECT_TRUE(IsTappable("WestWorldEntry"));

    // The page that was opened in time does not let the player in late.
    Run("tap WestWorldEntry \n until tappable Join \n expect event westworld_clickBotton \n skip 230000 \n tap Join \n "
        "wait 3");
    EXPECT_FALSE(Rule<SceneState>().isInWestWorld);
    Run("tap Close \n until page Menu");
    EXPECT_FALSE(IsTappable("WestWorldEntry"));

    // 316400 s have been skipped by now. The round closed at 225000, the closed day ended at
    // 311400 and the next opening is at 354600, so 38200 s or 10:36:40 remain. The text stops at
    // 10:3 to allow for the seconds played in between.
    Run(R"(skip 86400
           until tappable WestWorldEntry
           tap WestWorldEntry
           until page WestWorldMilestoneIntro
           expect text "Opens in: 10:3")");
}

TEST_F(WestWorldTest, APeakThatIsSpentUnderAPageCounts) {
    StartAfterVisit(-1, 0);
    Coins() = 1e12;
    GetChannels().balanceUpdatedSE.Raise();
    Join();
    EXPECT_LT(Score().MaxDollar, 5e4) << "the main map's coins do not count";

    OpenFromMenu("Machines", "Machine");
    // The balance is down to 5 before the page closes, so 20M can be shown only if the score took
    // the peak when the event was raised.
    for (const double balance : {2e7, 5.0}) {
        Coins() = balance;
        GetChannels().balanceUpdatedSE.Raise();
    }
    Run("tap Close \n until page WestWorldMenu \n expect text \"20M/1B\" \n expect event westworld_milestone_getCount");
}

TEST_F(WestWorldTest, ThePlayerMayStayAfterClosingAndIsOfferedTheRewardsOnceInTheNextRun) {
    StartAfterVisit(kRound, 5e4);
    Join();
    Run(R"(skip 230000
           wait 2
           expect text "00:00:00"
           tap MilestoneArea
           until page WestWorldMilestoneReward)");
    EXPECT_FALSE(IsTappable("Collect"));
    EXPECT_FALSE(IsTappable("Join"));

    Run(R"(restart
           until page Offline
           tap Offline/Collect
           until tappable WestWorldMilestoneReward/Collect)");
    EXPECT_FALSE(IsTappable("Close"));
    Run("tap Collect \n until tappable Continue \n tap Continue \n until page Menu");

    // Plants the same score for the same round again. It reaches a milestone, yet the page must
    // stay away because the round has been collected.
    Score() = {kRound, 5e4};
    InScene<WestWorldManager>().AutoShowMilestoneRewardPage();
    Run("wait 1 \n expect page Menu");
}

// What is earned there once the round has closed counts for nothing, however long the player stays; the score at the
// close is saved as it closes, so that an end of the game after it keeps it, and the next start pays it once.
TEST_F(WestWorldTest, ARoundThatClosesUnderThePlayerCountsNothingMoreAndIsSavedAsItCloses) {
    // The crash right at the close shows that the score is saved in that moment and not by some
    // later save. The longer stays show that later saves do not spoil it.
    const struct {
        const char* ending;
        double after;
    } endings[] = {{"crash", 0}, {"crash", 0.5}, {"pause \n crash", 2}, {"restart", 300}};
    for (const auto& [ending, after] : endings) {
        SCOPED_TRACE(testing::Message() << ending << " " << after << " s after the close");
        StartAfterVisit(-1, 0, R"(, "DIAMOND_BALANCE": {"Amount": 0})");
        Join();
        Run(Format("skip {0}", Rule<WestWorldCycle>().SecondsUntilRoundCloses(kRound) - 2));
        Coins() = 2e7;  // the first two milestones
        GetChannels().balanceUpdatedSE.Raise();
        // Two seconds were left, so scoring has to stop within three.
        EXPECT_LT(WaitUntil([this] { return !InScene<WestWorldManager>().IsScoring(); }, 5), 3);
        Coins() = 5e9;  // past the third
        GetChannels().balanceUpdatedSE.Raise();
        Wait(after);
        // The map may earn a little before the close, so the score is held between the planted 2e7
        // and the third milestone at 1e9 instead of being compared exactly.
        EXPECT_GE(Score().MaxDollar, 2e7);
        EXPECT_LT(Score().MaxDollar, 1e9);

        Run(ending);
        Run("until page Offline \n tap Offline/Collect \n until tappable WestWorldMilestoneReward/Collect");
        EXPECT_EQ(Score().WestWorldRewardRound, kRound);
        EXPECT_GE(Score().MaxDollar, 2e7);
        EXPECT_LT(Score().MaxDollar, 1e9);
        Run("tap Collect \n until tappable Continue \n tap Continue \n until page Menu \n restart \n until page Menu");
        // The diamonds began at 0, so 50 is one payment for two milestones. The restart before
        // this would have brought a second one.
        EXPECT_EQ(Diamonds(), 50);
        EXPECT_EQ(HireCards(), 50);
    }
}

TEST_F(WestWorldTest, AllTenMilestonesAreSummedAndAFullManagerIsPaidInDiamonds) {
    for (const bool isFull : {false, true}) {
        SCOPED_TRACE(isFull);
        StartAfterVisit(kRound - 1, 5e21, R"(, "DIAMOND_BALANCE": {"Amount": 0})");
        Rule<ManagerSo>().State(MANAGER_TYPE::MANAGER_SUPER_4).Level = isFull ? 10 : 0;
        Run("tap WestWorldEntry \n until tappable Collect \n tap Collect \n until tappable Continue \n wait 1");
        Run(isFull ? R"(expect text "1.1K"
                        expect no-text "Doc Volt")"
                   : R"(expect text "900"
                        expect text "+3")");
        Run("expect no-problems");

        // Nothing is lost or offered again, although the player never continued.
        Run("crash \n until started");
        // The three cards that a full manager cannot use become 1140 - 900 = 240 diamonds, 80 for
        // each card.
        EXPECT_EQ(Diamonds(), isFull ? 1140 : 900);
        EXPECT_EQ(Rule<ManagerSo>().State(MANAGER_TYPE::MANAGER_SUPER_4).SummonCardCount, isFull ? 0 : 3);
        EXPECT_EQ(HireCards(), 150);
        EXPECT_EQ(Score().MaxDollar, 0);
        Run("until page PackageBoxReward \n expect text \"Festival Box\"");
        std::vector<std::string> shut;
        for (const WaitingBox& box : Storage().GameData->WaitingBoxes) {
            EXPECT_TRUE(box.IsPackage && box.IsDrawn && !box.IsWestWorld) << box.BoxId;
            shut.push_back(box.BoxId);
        }
        // Order counts here, and so do repeats: two boxes share an id and both must still be
        // waiting.
        EXPECT_THAT(shut, testing::ElementsAre("com.tarnwick.box.150", "com.tarnwick.box.300", "com.tarnwick.box.300",
                                               "com.tarnwick.box.100"));
    }
}

TEST_F(WestWorldTest, ABountyPastTheLastUnitIsShortAndLeavesCollectInReach) {
    // The second bounty is close to the largest double, about 1.797e308, so scaling it up by even
    // 6 percent while formatting would give infinity.
    for (const auto& [bounty, text] : {std::pair(1e120, "1e120"), std::pair(1.7e308, "1.7e308")}) {
        SCOPED_TRACE(text);
        StartAfterVisit(kRound - 1, bounty);
        Run(fmt::format(R"(tap WestWorldEntry
                           until tappable Collect
                           expect text "{}"
                           expect no-problems)",
                        text));
    }
}

TEST_F(WestWorldTest, CollectingNothingStillWipesTheMap) {
    StartAfterVisit(kRound - 1, 300, R"(, "ES3_CACHE_WEST_WORLD_COIN_BALANCE": {"Amount": 300})");
    Run(R"(tap WestWorldEntry
           until tappable Collect
           tap Collect
           wait 1
           expect page Menu
           expect event westworld_milestone_getReward)");
    Join();
    // The 300 coins saved for the map are gone, and the new round begins with 200.
    EXPECT_EQ(Coins(), 200);
    EXPECT_EQ(Score().WestWorldRewardRound, kRound);
}

TEST_F(WestWorldTest, ACrashOnAnyFrameOfEitherMoveKeepsTheTwoMapsApart) {
    StartAfterVisit(kRound, 1, R"(, "HIRE_CARD_BALANCE": {"Amount": 11},
                                    "ES3_CACHE_WEST_WORLD_HIRE_CARD_BALANCE": {"Amount": 22})");
    for (const bool isReturn : {false, true}) {
        SCOPED_TRACE(isReturn);
        bool hasArrived = false;
        // Repeats the move from the start and crashes one frame later each time, until a run is
        // long enough for the move to finish. That last run covers the arrival itself. The
        // different card counts, 11 at home and 22 there, would betray a balance saved under the
        // wrong map.
        for (int frames = 0; !hasArrived; ++frames) {
            ASSERT_LT(frames, 100);
            InScene<ScenePersistence>().LoadToWestWorld();
            if (isReturn) {
                Run("until page WestWorldMenu \n wait 0.2");
                ASSERT_EQ(HireCards(), 22);
                InScene<ScenePersistence>().WestWorldBackToWorld();
            }
            for (int frame = 0; frame < frames; ++frame) {
                driver->session.Step();
                Storage().Save();  // as a pause would
            }
            // Has to be read before the crash, which ends the move in any case.
            hasArrived = !Rule<SceneState>().isLoadingScene;
            Run("crash \n until started");
            EXPECT_EQ(HireCards(), 11) << frames;
            Run("expect ES3_CACHE_WEST_WORLD_HIRE_CARD_BALANCE/Amount == 22");
        }
    }
}

TEST_F(WestWorldTest, ACrashWhilePlayingThereRestartsAtHomeWithEachMapAsItWasSaved) {
    StartAfterVisit(kRound, 1, R"(, "COIN_BALANCE": {"Amount": 7000}, "TRAINING": {"PlantationHireCount": 2},
                                    "ES3_CACHE_WEST_WORLD_COIN_BALANCE": {"Amount": 40000})");
    Join();
    // Closing the page saves the hire.
    Run(R"(tap Fields
           until page Plantation
           tap HirePlanter
           tap Close
           until page WestWorldMenu
           wait 30
           crash
           until page Menu)");
    EXPECT_FALSE(Rule<SceneState>().isInWestWorld);
    EXPECT_EQ(Storage().Training->PlantationHireCount, 2);
    EXPECT_EQ(Coins(), 7000);
    // The hire cost 10 of the 40000 coins and was saved with the page. What came in during the 30
    // s after it is lost in the crash.
    Run(R"(expect ES3_CACHE_WEST_WORLD_TRAINING/PlantationHireCount == 1
           expect ES3_CACHE_WEST_WORLD_COIN_BALANCE/Amount == 39990)");

    Join();
    // The same accessor gave 2 at home. It now reads this map's training, while the home count
    // stays untouched under its own key.
    EXPECT_EQ(Storage().Training->PlantationHireCount, 1);
    EXPECT_GE(Coins(), 39990);
    Run("expect TRAINING/PlantationHireCount == 2");
}

TEST_F(WestWorldTest, EveryPackageCardRisesAsFarAsTheFirstAndStaysInSight) {
    StartWith(R"("ES3_CACHE_WEST_WORLD_DATA": {"IsOpen": true})");
    Join();
    Run("host deliver com.westworldpackage.2.99 \n until tappable PackageRewardGet/Continue \n wait 1");
    const auto cards = GetEngine().Root().GetAllInChildren<PackageRewardItem>();
    ASSERT_EQ(cards.size(), 4u);
    std::vector<Vec2> centres;
    for (PackageRewardItem* card : cards) {
        const Rect rect = ScreenRectOf(card->GetNode()).value();
        EXPECT_TRUE((Rect{{0, 0}, {540, 960}}).Contains(rect));
        centres.push_back(rect.Center());
    }
    // The first card has reached the point; the other three keep their places in the grid of two by two.
    const Vec2 goal = ScreenRectOf(*GetEngine().Root().Find("FirstRow")).value().Center();
    EXPECT_NEAR(centres[0].y, goal.y, 1);
    EXPECT_NEAR(centres[1].y, centres[0].y, 1);
    EXPECT_NEAR(centres[2].x, centres[0].x, 1);
    EXPECT_NEAR(centres[3].y - centres[1].y, centres[2].y - centres[0].y, 1);
    // The rows are further apart than a card is high, so they do not overlap.
    EXPECT_GT(centres[2].y - centres[0].y, ScreenRectOf(cards[0]->GetNode())->size.y);
}

}  // namespace
}  // namespace merrodale
