/*
 * Tests strain research and the move to a bigger factory: what each costs, what may start next,
 * and what survives when the game ends midway. The rule objects are called directly for prices and
 * refusals, while the waits, the reload and the city strip are played with Run. A rebuild changes
 * the save, reloads the world and offers a box, which EmptyTheBoxes clears so that the menu can be
 * reached.
 */
#include "infrastructure/save/game_data.h"
#include "progression/rebuild/rebuild_factory_data.h"
#include "progression/rebuild/rebuild_factory_so.h"
#include "progression/research/weed_research_data.h"
#include "progression/research/weed_research_so.h"
#include "support/game_fixture.h"

namespace merrodale {

namespace {

using enum WEED_LEVEL_TYPE;
using testing::ElementsAre;

using ResearchTest = GameFixture;

class RebuildTest : public GameFixture {
protected:
    /// Taps through the box page until it closes; returns the number of items shown.
    int EmptyTheBoxes() {
        Run("until page BoxReward");
        int items = 0;
        // The page is looked at again 1.2 s after each tap. The limit of 20 ends the loop if the
        // page does not close, and is then also the number returned.
        for (Wait(1.2); Run("ui").At("page").AsString() == "BoxReward" && items < 20; Wait(1.2)) {
            Run("tap Continue");
            ++items;
        }
        return items;
    }
};

TEST_F(ResearchTest, OnlyTheNextOpenStrainStartsAndOnlyWhenBothPricesArePaid) {
    StartWith(R"("GAME_DATA": {"RebuildLevel": 3}, "WEED_RESEARCH_DATA": {"CurrentLevel": 2})");
    auto& research = Rule<WeedResearchSo>();
    std::vector<std::string> toasts;
    GetChannels().toastSE.Subscribe(GetEngine().Root(), [&](const std::string& text) { toasts.push_back(text); });
    double& cards = Storage().BuildingCardBalance->Amount;

    // The price is 20 building cards (100 become 80 below), so 19 fall one short. With coins and
    // cards both lacking, the toast names the coins.
    cards = 19;
    research.OnStartResearch(LEVEL_4);
    Coins() = 1e20;
    research.OnStartResearch(LEVEL_4);
    EXPECT_THAT(toasts, ElementsAre("Not enough coins", "Not enough building cards"));

    cards = 100;
    // CurrentLevel 2 makes LEVEL_4 the next strain. Its neighbours, one behind and one too far
    // ahead, must be refused without a charge.
    research.OnStartResearch(LEVEL_3);
    research.OnStartResearch(LEVEL_5);
    EXPECT_EQ(cards, 100);

    research.OnStartResearch(LEVEL_4);
    // The second call finds the research running and must not charge again.
    research.OnStartResearch(LEVEL_4);
    EXPECT_EQ(cards, 80);
    EXPECT_EQ(research.State(LEVEL_4).WeedResearchEndCountDown, 240 * 60) << "the duration of the strain before it";
}

TEST_F(ResearchTest, AdvertsShortenItOnceAMinuteAndTheLastCompletesIt) {
    StartWith(R"("GAME_DATA": {"RebuildLevel": 1}, "COIN_BALANCE": {"Amount": 3e6})");
    OpenFromMenu("Research", "WeedResearch");
    Run("tap StartResearch \n skip 12700 \n wait 1.1 \n tap SkipResearch \n until text \"Ready in 00:13\"");
    // The 50 s that fail also pass in the game, so with the 15 s allowed next, the button has to
    // return 50 to 65 s after its use.
    EXPECT_THROW(Run("until tappable SkipResearch 50"), std::exception);
    Run("until tappable SkipResearch 15 \n tap SkipResearch \n until WEED_RESEARCH_DATA/CurrentLevel == 1 2 \n wait 3");
    EXPECT_THAT(tasks, ElementsAre("unlock_weed2+1"));
    Run("expect text \"Move to a bigger factory\"");
}

TEST_F(RebuildTest, NeedsBothBalancesAndWalksTheStatusesToTheLastLevel) {
    using enum REBUILD_FACTORY_STATUS;
    StartWith(
        R"("GAME_DATA": {"RebuildLevel": 12}, "BUILDING_CARD_BALANCE": {"Amount": 499}, "COIN_BALANCE": {"Amount": 1e35})");
    auto& rebuild = Rule<RebuildFactorySo>();
    // Each of the two refused attempts lacks one balance, first the cards at 499, then the coins
    // at 9e34, and the other must stay whole.
    EXPECT_FALSE(rebuild.OnStartRebuild());
    EXPECT_EQ(Coins(), 1e35);
    Storage().BuildingCardBalance->Amount = 9999;
    Coins() = 9e34;
    EXPECT_FALSE(rebuild.OnStartRebuild());
    EXPECT_EQ(Storage().BuildingCardBalance->Amount, 9999);

    Coins() = 1e35;
    EXPECT_TRUE(rebuild.OnStartRebuild());
    const auto status = [this](int level) {
        return Storage().RebuildFactoryData->At(static_cast<REBUILD_FACTORY_LEVEL>(level)).RebuildFactoryStatus;
    };
    // The extra parentheses keep the macro from splitting the braced list at its commas. The
    // rebuild leads from level 12 to 13, with 14 marked as still to come.
    EXPECT_THAT((std::vector{status(0), status(12), status(13), status(14)}),
                ElementsAre(BASIC, REBUILDED, CURRENT_FACTORY, COMMING_SOON));
    Coins() = 1e300;
    EXPECT_FALSE(rebuild.CanRebuild());

    Run("restart");
    EmptyTheBoxes();
    Run("until page Menu \n tap Rebuild \n until page RebuildFactory \n expect text \"Coming soon\" \n "
        "expect no-problems");
}

// The rebuild, its mission and its box are written at once, before the reload: whenever the game ends after Move In,
// the next start has the new factory and offers the box, once. The box page opens about 2 s after the tap; a quit once
// it is up is the box page's own affair.
TEST_F(RebuildTest, AnEndAtAnyMomentOfTheReloadKeepsTheNewFactoryWithItsBox) {
    const struct {
        const char* ending;
        double after;
    } endings[] = {{"crash", 0}, {"crash", 0.5},   {"crash", 1},     {"crash", 2},          {"crash", 4},
                   {"crash", 6}, {"restart", 0.5}, {"restart", 1.5}, {"pause \n crash", 0}, {"pause \n crash", 1.5}};
    for (const auto& [ending, after] : endings) {
        SCOPED_TRACE(testing::Message() << ending << " after " << after << " s");
        // Each case begins a new game, so one ending cannot leave a level or a box to the next.
        StartWith(R"("COIN_BALANCE": {"Amount": 1e7})");
        OpenFromMenu("Rebuild", "RebuildFactory");
        Run("tap MoveIn");
        Wait(after);
        Run(ending);
        Run("until page BoxReward \n expect text \"Premium Box\"");
        Run("expect GAME_DATA/RebuildLevel == 1 \n expect TASK_SYSTEM_DATA/TaskSystemStateObjectDic/12/Count == 1 \n "
            "expect BUILDING_CARD_BALANCE/Amount == 20");
        EXPECT_GT(EmptyTheBoxes(), 0);
        // This further restart shows that the box is not offered twice: the menu must still be up
        // 2 s later, and the waiting list empty.
        Run("until page Menu \n restart \n until page Menu \n wait 2 \n expect page Menu");
        EXPECT_TRUE(Storage().GameData->WaitingBoxes.empty());
    }
}

TEST_F(RebuildTest, TheFactoryComesBackInTheNextWorld) {
    StartWith(R"("COIN_BALANCE": {"Amount": 1e7})");
    OpenFromMenu("Rebuild", "RebuildFactory");
    // Both balances are read straight after the tap, before the box page: 1e7 coins are down to
    // 10000, and the building cards stand at 20.
    Run("tap MoveIn \n expect COIN_BALANCE/Amount == 10000 \n expect BUILDING_CARD_BALANCE/Amount == 20 \n until page "
        "BoxReward");
    EXPECT_EQ(GetEngine().Root().Find("SceneGameWorld_0"), nullptr);
    EXPECT_NE(GetEngine().Root().Find("SceneGameWorld_1"), nullptr);
    EXPECT_THAT(tasks, testing::Contains("reconstruction_1+1").Times(1));
    Run("expect event rebuild_1");
}

TEST_F(RebuildTest, TheStripFollowsLongSwipesAndItsArrowsOneCardAtATime) {
    StartWith();
    OpenFromMenu("Rebuild", "RebuildFactory");
    // The first drag covers 60 units (300 to 240) and the next one 300, which sets a short swipe
    // apart from the long kind that turns a card. The waits of 0.6 s let the strip settle before
    // the text is read.
    Run("drag 300 650 240 650 \n wait 0.6 \n expect text \"Applegate Co\"");
    Run("drag 400 650 100 650 \n tap NextCity \n wait 0.6 \n expect text \"A secret city\" \n expect no-text \"Coming "
        "soon\"");
    Run("tap PreviousCity \n wait 0.6 \n drag 100 650 400 650 \n wait 0.6 \n drag 100 650 400 650 \n wait 0.6 \n "
        "expect text \"Merrodale Farm\"");

    // A card without a city leaves the map on the region that it had.
    Run("tap NextCity \n wait 0.6 \n tap NextCity \n wait 0.6 \n tap NextCity \n wait 0.6 \n expect text \"Coming "
        "soon\" \n expect text Applegate");
}

}  // namespace

}  // namespace merrodale
