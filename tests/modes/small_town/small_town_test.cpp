/*
 * Plays the town mode through a scripted game and compares what the player sees with what the save
 * holds. A test starts a game from a named save or from JSON written in place, then moves with
 * Enter and Leave. Both wait for the page they lead to, so the lines after them act on a finished
 * move. Scripts given to Run do the tapping and waiting, while helpers such as TownCoins and
 * BuildingModels read the running game directly and so need a started one.
 */
#include "engine/core/build_info.h"
#include "engine/render/camera.h"
#include "engine/render/model.h"
#include "factory/cameras/global_camera.h"
#include "modes/small_town/small_town_build_manager.h"
#include "modes/small_town/small_town_data.h"
#include "modes/small_town/small_town_so.h"
#include "progression/boosts/money_up_data.h"
#include "support/game_fixture.h"
#include "ui/pages/game_ui_manager_so.h"
#include "ui/pages/page_stack.h"

namespace merrodale {
namespace {

using enum SMALL_TOWN_TYPES;

// Counts the node itself and then its whole subtree, so a leaf gives 1 and a parent of two leaves
// gives 3. It does not ask whether a node is active, so hidden leftovers would count too.
int CountNodes(const Node& node) {
    int count = 1;
    for (const Node* child : node.Children())
        count += CountNodes(*child);
    return count;
}

class SmallTownTest : public GameFixture {
protected:
    /// Seven buildings. The first and the third collect by themselves.
    void StartInBusyTown() {
        StartFrom(TestSave("busy-town"));
        Enter();
    }
    void Enter() { Run("tap Town \n until page SmallTownMenu"); }
    void Leave() { Run("tap BackToFactory \n until page Menu"); }

    // The page may need several taps, so the loop looks at the page on show again after each one.
    // Eight taps are the limit: a box that does not close ends the loop quietly, and the page
    // check in the caller's next script has to catch it.
    void OpenBox() {
        Run("until page BoxReward");
        for (int taps = 0; taps < 8 && Rule<GameUIManagerSo>().Shown()->CurrentShowUIType == UI_TYPE::BoxReward;
             ++taps) {
            Run("until tappable Continue \n tap Continue \n wait 1");
        }
    }

    SmallTownData& Town() { return *Storage().SmallTownData; }
    double& TownCoins() { return Storage().SmallTownBalance->Amount; }
    Node& Sites() { return InScene<SmallTownBuildManager>().GetNode(); }
    // The name prefix keeps other models below the sites out of the count.
    auto BuildingModels() {
        return std::ranges::count_if(Sites().GetAllInChildren<Model>(),
                                     [](const Model* model) { return model->Name().starts_with("town_buildings/"); });
    }
};

TEST_F(SmallTownTest, TheTutorialLeadsThroughAFirstVisitAndTheFactoryFeelsTheBonus) {
    driver.emplace(playtest::Options{.save = TestSave("first-town-visit")});
    // The rate before the visit is the baseline for the last line of the test: 46.2 x 1.5 = 69.3
    // per minute.
    Run(R"(until page Menu
           tap CLIP_1
           until page MachineLevelUp
           expect text "46.2/min"
           tap Close
           until page Menu)");
    Enter();

    // Build, collect, and level as far as 30 XP go.
    Run(R"(until tappable Pointed
           tap Pointed
           until page SmallTownLevelUp
           until tappable Continue
           tap Continue
           until tappable Pointed
           tap Pointed
           expect SMALL_TOWN_BALANCE/Amount == 2060
           until tappable Continue
           tap Continue
           tap SmallTownLevelUp/LevelUp
           expect text "Clipping income x1.5"
           tap SmallTownLevelUp/LevelUp
           until text "Not enough XP"
           expect SMALL_TOWN_EMPIRICAL/Amount == 5
           tap 270 200
           until tappable SmallTownLevelUp/Close
           tap SmallTownLevelUp/Close)");

    // The shop's box holds the cards of an administrator.
    Run(R"(until tappable Continue
           tap Continue
           until tappable Pointed
           tap Pointed
           until page SmallTownShop
           until tappable Pointed
           tap Pointed)");
    OpenBox();
    // The balance was 2060 before the shop, so opening the box has cost 2000.
    Run(R"(until page SmallTownShop
           expect SMALL_TOWN_BALANCE/Amount == 60
           tap Close
           until tappable Pointed
           tap Pointed
           until page SmallTownAdministrator
           until tappable Pointed
           tap Pointed
           until page SmallTownAdministratorLevelUp
           until tappable Pointed
           tap Pointed
           expect text "Income:x1.2"
           tap SmallTownAdministratorLevelUp/Close
           until page SmallTownAdministrator
           tap SmallTownAdministrator/Close
           until tappable Continue
           tap Continue
           expect GUIDE_DATA/GuideSteps/60 == true)");

    // The next cycle pays her share too, and the currency bar shows it at once.
    Run(R"(skip 900
           until tappable Site1/Collect
           tap Site1/Collect
           wait 0.05
           expect text "131")");

    Leave();
    Run(R"(tap CLIP_1
           until page MachineLevelUp
           expect text "69.3/min")");
}

TEST_F(SmallTownTest, TwentyVisitsAtOddMomentsLeaveNothingBehindAndTheFactoryRunning) {
    StartInBusyTown();
    Wait(1);
    Leave();
    // The baselines are taken after one whole visit. What a first visit creates for good is
    // therefore already in them, and growth during the twenty that follow fails the test.
    const int nodes = CountNodes(Sites());
    const int scenes = GetEngine().Root().ChildCount();
    const double coins = Coins();

    for (int visit = 0; visit < 20; ++visit) {
        // A second request, during the move or after it, is to be ignored.
        GetChannels().openSmallTownSE.Raise();
        // Moves the second request from 0 to 19/60 s after the first, so that it falls on a
        // different moment of the move in each visit.
        Wait(visit / 60.0);
        GetChannels().openSmallTownSE.Raise();
        Run("until page SmallTownMenu");
        // The stay grows from 0 to about 7 s, which spreads the departures over different moments
        // of the town's work.
        Wait(visit * 0.37);
        ASSERT_EQ(BuildingModels(), 7);

        // Sometimes from the middle of a close-up.
        if (visit % 3 == 0) Run("tap SMALL_TOWN_1 \n wait 0.4");
        // Raising the event makes the way out independent of which buttons a close-up leaves
        // within reach.
        GetChannels().backToWorldSE.Raise();
        Run("until page Menu");
        ASSERT_EQ(CountNodes(Sites()), nodes);
        ASSERT_EQ(GetEngine().Root().ChildCount(), scenes);
    }
    EXPECT_GT(Coins(), coins);
    // Seven of the visits (0, 3, 6 and so on to 18) ended in a close-up, and its zoom must not
    // stay behind in the save.
    EXPECT_EQ(Town().CameraSize, GlobalCamera::kOriginSize);
    Run("tap CLIP_1 \n until page MachineLevelUp");
}

TEST_F(SmallTownTest, TheCoverOfAMoveShowsWhereItLeads) {
    StartFrom(TestSave("busy-town"));
    const Node& cover = GetEngine().Root().Require("LoadToSmallTown");
    // Activity is asked for in the hierarchy, so a picture under a hidden cover counts as not
    // shown.
    const auto shows = [&cover](const char* picture) { return cover.Require(picture).IsActiveInHierarchy(); };
    // The short wait looks at the cover while the move is still under way; until page
    // SmallTownMenu would come too late.
    Run(R"(tap Town
           wait 0.05
           expect text "Heading into town.")");
    EXPECT_TRUE(shows("Away"));
    EXPECT_FALSE(shows("Home"));
    Run(R"(until page SmallTownMenu
           tap BackToFactory
           wait 0.05
           expect text "Back to the factory.")");
    EXPECT_FALSE(shows("Away"));
    EXPECT_TRUE(shows("Home"));
}

TEST_F(SmallTownTest, LeavingInMidLoadCancelsTheRest) {
    StartFrom(TestSave("busy-town"));
    auto& manager = InScene<SmallTownBuildManager>();
    manager.EnterSmallTown();
    // Three frames must leave the load half done. With 0 or 7 models there would be nothing to
    // cancel, so the range is asserted before going back.
    Wait(3 / 60.0);
    ASSERT_THAT(BuildingModels(), testing::AllOf(testing::Gt(0), testing::Lt(7)));
    manager.BackToWorld();
    // Gives a load that was not cancelled time to add its remaining models, which the next check
    // would then find.
    Wait(1);
    EXPECT_EQ(BuildingModels(), 0);
    EXPECT_TRUE(std::ranges::none_of(Sites().Children(), &Node::IsActive));
}

TEST_F(SmallTownTest, ATapBuildsOnlyAnOpenSiteAndThePagesTurnOnlyToBuiltOnes) {
    // Three sites are open but have no level yet, and the fourth is not open. The camera size of
    // 25 is there to be recognised after the pages have moved the camera.
    Start(R"({"ES3_CACHE_FESTIVAL_DATA": {"FestivalOrderCompletedCount": 1},
              "ES3_CACHE_SMALL_TOWN_DATA": {"OpenSmallTownTypes": [0, 1, 2], "CameraSize": 25}})");
    Enter();
    Run(R"(tap SMALL_TOWN_4
           wait 1
           expect page SmallTownMenu
           tap SMALL_TOWN_1
           until page SmallTownLevelUp
           tap Close
           until page SmallTownMenu
           tap SMALL_TOWN_2
           until page SmallTownLevelUp)");
    // The third site is open but not built, so the second one's page has no next building to
    // offer. The command is expected to run out of its one second and throw.
    EXPECT_THROW(Run("until tappable NextBuilding 1"), std::exception);
    Run(R"(tap PreviousBuilding
           until text "Garden Party"
           tap Close
           wait 2)");
    EXPECT_FLOAT_EQ(InScene<GlobalCamera>().SmallTownCamera->orthographicSize, 25);

    Run(R"(tap Buildings
           until page SmallTownArchitecture
           tap SMALL_TOWN_3/Build
           expect text "Bagging income x1.25")");
    // The first two were built by a tap on the site and the third from the list of buildings. The
    // tap on the fourth left it at level 0.
    EXPECT_THAT((std::array{Town().GetLevel(SMALL_TOWN_1), Town().GetLevel(SMALL_TOWN_2), Town().GetLevel(SMALL_TOWN_3),
                            Town().GetLevel(SMALL_TOWN_4)}),
                testing::ElementsAre(1, 1, 1, 0));
}

TEST_F(SmallTownTest, AdministratorsCollectWhileThePlayerIsInTheFactory) {
    StartInBusyTown();
    Leave();
    const double before = TownCoins();
    Run("skip 900 \n wait 2");
    // Exact equality means one reward of the first site and nothing else: a second payment, or one
    // from the third site within these 900 s, would fail here.
    EXPECT_EQ(TownCoins() - before, Rule<SmallTownSo>().GetSmallTownItemBuildReward(SMALL_TOWN_1));
}

TEST_F(SmallTownTest, TheExchangeSellsExactlyTheMissingCards) {
    StartInBusyTown();
    // The purchase also spends the cards. Both card counts end at 0 and the income has risen
    // without another tap on the level button. State 1 belongs to ADMINISTRATOR_2 because the list
    // counts from 0.
    Run(R"(tap Administrators
           until page SmallTownAdministrator
           tap ADMINISTRATOR_2
           until page SmallTownAdministratorLevelUp
           tap ManagerLevelUpButton
           until page SmallTownAdministratorLevelUpExchange
           tap BuyCards
           until page SmallTownAdministratorLevelUp
           expect DIAMOND_BALANCE/Amount == 70
           expect HIRE_CARD_BALANCE/Amount == 0
           expect ES3_CACHE_SMALL_TOWN_DATA/AdministratorStates/1/SummonCardCount == 0
           expect ES3_CACHE_SMALL_TOWN_DATA/AdministratorStates/1/isOpenAuto == true
           expect text "Income:x1.4")");
}

TEST_F(SmallTownTest, TimeAwayIsPaidOnceTwiceOrThreeTimes) {
    Start(R"({"ES3_CACHE_FESTIVAL_DATA": {"FestivalOrderCompletedCount": 1}, "DIAMOND_BALANCE": {"Amount": 20},
              "ES3_CACHE_SMALL_TOWN_DATA": {"OpenSmallTownTypes": [0], "SmallTownBuildStateObjects": {"0": {"Level": 1}}}})");
    Enter();
    std::vector<double> paid;
    // The same 9000 s away is repeated for the three buttons, so the payments can be compared
    // directly.
    for (const std::string button : {"Collect", "Double", "Triple"}) {
        Leave();
        const double before = TownCoins();
        Run("skip 9000 \n wait 1 \n tap Town \n until page SmallTownOffline \n wait 2 \n tap SmallTownOffline/" +
            button + "\n until page SmallTownMenu");
        paid.push_back(TownCoins() - before);
    }
    // Without this check, three payments of 0 would satisfy the ratio 1 : 2 : 3.
    EXPECT_GT(paid[0], 0);
    EXPECT_THAT(paid, testing::ElementsAre(paid[0], paid[0] * 2, paid[0] * 3));
    EXPECT_EQ(Storage().DiamondBalance->Amount, 0);

    // With no diamonds left, the third way is shut.
    Leave();
    Run("skip 9000 \n wait 1 \n tap Town \n until page SmallTownOffline \n wait 2");
    EXPECT_THROW(Run("tap SmallTownOffline/Triple"), std::exception);
}

TEST_F(SmallTownTest, TheBoostDoublesTheTownAloneAndItsThirdAdvertEarnsABox) {
    StartInBusyTown();
    // Taken before the adverts, as the yardstick for the doubled income.
    const double income = Rule<SmallTownSo>().GetIncomePerSecond();
    Run("tap Boost \n until page SmallTownMoneyUp");
    for (int advert = 0; advert < 3; ++advert)
        Run("until tappable Advert \n tap Advert \n wait 2");
    Run(R"(expect event small_town_income_double
           until text "00:59:40")");
    EXPECT_EQ(Rule<SmallTownSo>().GetIncomePerSecond(), income * 2);
    // The factory has a boost of its own, which must stay off while the town's runs.
    EXPECT_FALSE(Storage().MoneyUpData->IsMoneyUp());
    Run("tap OpenChest \n until page BoxReward \n expect text \"Blueprint Box\" \n expect "
        "SMALL_TOWN_MONEY_UP_DATA/HasWatchedAd == 0");
}

TEST_F(SmallTownTest, ThePackageRaisesItsSiteInTheMiddleOfAVisit) {
    StartFrom(TestSave("shopper"));
    Enter();
    // The delivery arrives with the town already loaded, so the new model and its Works node have
    // to appear without another entry.
    Run("host deliver com.smalltown.package \n wait 1");
    EXPECT_EQ(BuildingModels(), 2);
    EXPECT_TRUE(GetEngine().Root().Require("SMALL_TOWN_4/Works").IsActive());
}

TEST_F(SmallTownTest, ATownWithNoOpenBuildingNeedsNoneOfTheirModels) {
    // Works on a copy, since the next steps delete models that other tests need.
    const std::filesystem::path assets = folder.Path() / "assets";
    std::filesystem::copy(build_info::ProjectRoot() / "assets", assets, std::filesystem::copy_options::recursive);
    // remove_all returns 0 for a path that does not exist. The assertion stops a wrong path from
    // letting the test pass with the models still in place.
    ASSERT_GT(std::filesystem::remove_all(assets / "models/town_buildings"), 0U);
    driver.emplace(playtest::Options{.save = TestSave("second-factory"), .assets = assets});
    Run("until page Menu");
    GetChannels().openSmallTownSE.Raise();
    Run("until page SmallTownMenu \n tap Buildings \n until page SmallTownArchitecture \n expect no-problems");
}

}  // namespace
}  // namespace merrodale
