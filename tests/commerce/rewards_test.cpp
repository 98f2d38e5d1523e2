/*
 * Checks the reward table, the boxes and the pages that open them. Rewards() turns an id into
 * goods and may queue boxes; Boxes() draws a box's contents and hands them out one by one. The
 * pages do the same through taps, with package boxes on a page of their own. Odds and ranges are
 * measured by drawing many boxes directly, while order, interruption and older saves are tested
 * through the pages.
 */
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "commerce/rewards/box_reward_so.h"
#include "commerce/rewards/reward_data_so.h"
#include "commerce/rewards/reward_send_so.h"
#include "engine/core/archive.h"
#include "factory/income/income_so.h"
#include "infrastructure/common_type/product_ids.h"
#include "infrastructure/save/game_data.h"
#include "modes/festival/festival_data.h"
#include "modes/small_town/small_town_data.h"
#include "progression/managers/manager_so.h"
#include "support/shopper_fixture.h"

namespace merrodale {
namespace {

using namespace CommonType;
using enum MANAGER_TYPE;
using testing::ElementsAre;
using testing::Pair;

TEST(RewardTableTest, RowsAreFlooredOneByOneAndKeepTheirOrder) {
    const RewardDataSo table({{"id", "wine", "number", 2, ""},
                              {"id", "coin", "coin_time", 0.6, ""},
                              {"id", "coin", "coin_time", 0.6, ""},
                              {"id", "experience", "experience_time", 10, ""}});
    const auto amounts = table.GetRewardAmount("id", {.coins = 3, .smallTownCoins = 0.25});
    // Each row is multiplied by its rate and floored before adding: 0.6 times 3 is 1.8, so each
    // coin row gives 1 and both give 2, where flooring the sum of 3.6 would give 3. Experience is
    // 10 times 0.25, or 2.5, floored to 2. The pairs follow the rows' first appearance, not the
    // alphabet.
    EXPECT_THAT(std::vector(amounts.begin(), amounts.end()),
                ElementsAre(Pair("wine", 2), Pair("coin", 2), Pair("experience", 2)));
}

class RewardsTest : public ShopperFixture {
protected:
    RewardSendSo& Rewards() { return Rule<RewardSendSo>(); }
    BoxRewardSo& Boxes() { return Rule<BoxRewardSo>(); }

    /// Taps through the box page until it closes; returns the number of items shown.
    int EmptyTheBoxes(const std::string& page) {
        Run("until page " + page);
        int items = 0;
        // Waits before each look at the page, so that the last tap has time to close it. The cap
        // of 50 makes a page that never closes end in a wrong count instead of a hang.
        for (Wait(1.2); Run("ui").At("page").AsString() == page && items < 50; Wait(1.2)) {
            Run("tap Continue");
            ++items;
        }
        return items;
    }
};

TEST_F(RewardsTest, EachManagerBoxKeepsToItsGroupRangesAndOdds) {
    const struct {
        const char* id;
        ManagerGroup group;
        std::pair<int, int> cards;
        // Share of boxes whose third item is manager cards again. Coins and the other prize split
        // the rest evenly, so 1/3 here leaves 1/3 for each and 0 leaves half; with coinSeconds at
        // 0 the other prize takes it all.
        double bonusShare;
        const char* other;
        std::pair<int, int> otherAmount;
        int coinSeconds;
    } kinds[] = {
        {REWARD_BOX_ID_NORMAL, ManagerGroup::Production, {1, 2}, 0, "hire_card", {10, 20}, 60},
        {REWARD_BOX_ID_PREMIUM, ManagerGroup::Production, {1, 4}, 1.0 / 3, "hire_card", {30, 40}, 180},
        {REWARD_BOX_ID_CARNIVAL, ManagerGroup::Festival, {1, 3}, 0, "hire_card", {35, 45}, 120},
        {REWARD_BOX_ID_SUPER, ManagerGroup::Sale, {2, 7}, 1.0 / 3, "hire_card", {50, 60}, 60},
        {REWARD_BOX_ID_SMALL_TOWN_SUPER, ManagerGroup::Sale, {2, 7}, 1.0 / 3, "hire_card", {50, 60}, 60},
        {REWARD_BOX_ID_SUPER_BOX, ManagerGroup::Super, {1, 2}, 0, "diamond", {30, 50}, 0},
    };
    // For independent draws a share of 1/3 over 1500 boxes has a standard error near 0.012, so the
    // tolerance of 0.04 is about three of them. Far fewer boxes would make the test fail by
    // chance.
    constexpr int kBoxes = 1500;
    // Needs a set with at least one value, since it reads both ends. Comparing them with the table
    // checks that the extremes are reached as well as kept.
    const auto span = [](const std::set<int>& seen) { return std::pair(*seen.begin(), *seen.rbegin()); };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.id);
        std::set<int> cards, others;
        double bonuses = 0, coins = 0;
        for (int i = 0; i < kBoxes; ++i) {
            WaitingBox box = Boxes().Draw(kind.id);
            for (int item = 0; item < 2; ++item) {
                const auto drawn = std::get<ManagerCards>(Boxes().TakeItem(box));
                // Drivers count as production here, so a production box may hold them.
                ASSERT_EQ(GroupOf(drawn.type) == ManagerGroup::Driver ? ManagerGroup::Production : GroupOf(drawn.type),
                          kind.group);
                cards.insert(drawn.count);
            }
            const BoxItem last = Boxes().TakeItem(box);
            ASSERT_EQ(box.ItemsLeft(), 0);
            if (const auto* bonus = std::get_if<ManagerCards>(&last)) {
                ++bonuses;
                ASSERT_LE(bonus->count, 2);
            } else if (const auto& plain = std::get<PlainReward>(last); plain.type == "coin") {
                ++coins;
                ASSERT_EQ(plain.amount, kind.coinSeconds * Rule<IncomeSo>().GetCurrentTotalIncomePerSecond());
            } else {
                ASSERT_EQ(plain.type, kind.other);
                others.insert(static_cast<int>(plain.amount));
            }
        }
        EXPECT_EQ(span(cards), kind.cards);
        EXPECT_EQ(span(others), kind.otherAmount);
        EXPECT_NEAR(bonuses / kBoxes, kind.bonusShare, 0.04);
        EXPECT_NEAR(coins / kBoxes, kind.coinSeconds > 0 ? (1 - kind.bonusShare) / 2 : 0, 0.04);
    }
}

TEST_F(RewardsTest, CardsGoEvenlyToUnlockedManagersAndAFullOneIsPaidInDiamonds) {
    std::map<MANAGER_TYPE, int> drawn;
    for (int i = 0; i < 3000; ++i) {
        ++drawn[Boxes().CreateAndSendManagerReward(1, 1, "production_manager").type];
    }
    EXPECT_TRUE(drawn.contains(MANAGER_DIVER_1) && drawn.contains(MANAGER_CLIP_1) && drawn.contains(MANAGER_BAGGING_1));
    EXPECT_FALSE(drawn.contains(MANAGER_CLIP_2));
    for (const auto& [type, count] : drawn) {
        EXPECT_NEAR(count, 3000.0 / drawn.size(), 100) << EnumName(type);
        // Reads the cards and replaces the record in one step, leaving the manager at level 10
        // with none. After the loop every manager drawn is full, which is why the next reward pays
        // 40 diamonds.
        EXPECT_EQ(std::exchange(ManagerOf(type), {.Level = 10}).SummonCardCount, count);
    }

    Rewards().OnSendReward("pass_reward_low_1");
    EXPECT_EQ(Diamonds(), 420 + 40);
    ManagerOf(MANAGER_SUPER_4).Level = 10;
    Rewards().OnSendRewardWithoutBox("west_world_milestone_10");
    EXPECT_EQ(Diamonds(), 460 + 240);
}

TEST_F(RewardsTest, TownBoxesGiveWhatTheyPromiseOrCoinsInstead) {
    const auto open = [this](const char* id) {
        const WaitingBox box = Boxes().Draw(id);
        double total = 0;
        for (const BoxPrize& item : box.Items) {
            total += item.Amount;
        }
        return std::pair(static_cast<int>(total), box.TopUp);
    };
    std::set<std::pair<int, double>> administrators, clips;
    for (int i = 0; i < 60; ++i) {
        Storage().FestivalData->Chips.clear();
        administrators.insert(open(REWARD_BOX_ID_ADMINISTRATOR));
        clips.insert(open(REWARD_BOX_ID_BLUEPRINT));
    }
    // A set keeps each distinct result once and in order, so this demands exactly the totals 2 and
    // 3, with no coins on top.
    EXPECT_THAT(administrators, ElementsAre(Pair(2, 0), Pair(3, 0)));
    EXPECT_THAT(clips, ElementsAre(Pair(3, 0), Pair(4, 0), Pair(5, 0)));

    Storage().SmallTownData->OpenSmallTownTypes.clear();
    Storage().FestivalData->FestivalLevelDic.Set(FESTIVAL_ORDER_TYPE::ORDER_1, 10);
    // In this state both boxes come out empty and carry 800 and 900 coins instead. Drawing pays
    // them at once: the balance is 2000 plus 1700 though nothing was taken out.
    EXPECT_THAT(open(REWARD_BOX_ID_SMALL_TOWN_ADMINISTRATOR), Pair(0, 800));
    EXPECT_THAT(open(REWARD_BOX_ID_SMALL_TOWN_BLUEPRINT), Pair(0, 900));
    EXPECT_EQ(Storage().SmallTownBalance->Amount, 2000 + 1700);
}

TEST_F(RewardsTest, BoxesGrantedWhileThePageLoadsOrShowsWaitTheirTurn) {
    Rewards().OnSendReward("pass_reward_high_28", REWARD_BOX_ID_SUPER_BOX, 1);
    Rewards().OnSendReward(REWARD_BOX_ID_NORMAL);
    Run("until tappable Continue \n expect text \"Hero Box\"");
    Rewards().OnSendReward(REWARD_BOX_ID_CARNIVAL);
    // Two grants came before the page was up and one while it showed; one visit must empty them
    // all, as four boxes of three items.
    EXPECT_EQ(EmptyTheBoxes("BoxReward"), 4 * 3);
    EXPECT_EQ(std::ranges::count(tasks, "open_chest+1"), 3);
    EXPECT_THAT(passTasks, testing::IsSupersetOf({"open_free_box+1", "open_carnival_box+1"}));
}

TEST_F(RewardsTest, ABoxPageThatWasCoveredGoesOnInsteadOfStartingAgain) {
    Rewards().OnSendReward(REWARD_BOX_ID_NORMAL);
    Run("until tappable Continue \n tap Continue \n wait 1 \n open Setting \n until page Setting \n tap Close");
    // One of the three items was taken before Setting covered the page; starting again would show
    // 3 here.
    EXPECT_EQ(EmptyTheBoxes("BoxReward"), 2);
}

TEST_F(RewardsTest, AnOlderFilesShutBoxesAreDrawnOnceAtTheirFirstOpeningAndKeptSo) {
    std::stringstream shopper;
    shopper << std::ifstream(TestSave("shopper")).rdbuf();
    // Builds one JSON object from two: the fragment ends in a comma, and the shopper save follows
    // without its opening brace.
    std::ofstream(folder.Path() / "older.json")
        << R"({"GAME_DATA": {"WaitingBoxes": [{"BoxId": "com.tarnwick.box.0", "ContinueShowTime": 1}],
                             "PackageBoxIds": {"com.tarnwick.box.300": 1}},)"
        << shopper.str().substr(1);
    driver.emplace(playtest::Options{.save = folder.Path() / "older.json"});
    Run("until tappable BoxReward/Continue");
    const std::vector<WaitingBox> drawn = Boxes().WaitingBoxes();
    // The older file holds counts: ContinueShowTime 1 means one box after the first, so two loose
    // boxes and one package box make three.
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_TRUE(drawn[0].IsDrawn && drawn[2].IsDrawn && drawn[2].IsPackage) << "those that the start came to";
    EXPECT_EQ(drawn[2].Items.size(), 3u);
    EXPECT_FALSE(drawn[1].IsDrawn) << "the kind's further box, which follows the first";
    // A crash at once neither draws them again nor loses them.
    Run("crash \n until started \n until tappable BoxReward/Continue");
    // Compares whole dumps, so that a redraw with the same number of items would still show.
    EXPECT_EQ(ToJson(Boxes().WaitingBoxes()).Dump(), ToJson(drawn).Dump());
    EXPECT_EQ(EmptyTheBoxes("BoxReward"), 2 * 3);
    EXPECT_EQ(EmptyTheBoxes("PackageBoxReward"), 3);
    EXPECT_TRUE(Boxes().WaitingBoxes().empty());
    EXPECT_TRUE(GlobalData().PackageBoxIds().empty());
}

TEST_F(RewardsTest, APackageGrantsAllButItsBoxesWhichHaveAPageOfTheirOwn) {
    Rewards().OnSendRewardWithoutBox("com.westworldpackage.2.99");
    EXPECT_EQ(Storage().HireCardBalance->Amount, 100);
    EXPECT_EQ(ManagerOf(MANAGER_CLIP_2).SummonCardCount, 8);
    EXPECT_TRUE(Boxes().WaitingBoxes().empty());

    // The numbers are boxes per kind: one premium and two super boxes, with three items each, take
    // nine taps.
    GlobalData().PackageBoxIds() = {{REWARD_BOX_ID_PREMIUM, 1}, {REWARD_BOX_ID_SUPER, 2}};
    Run("open PackageBoxReward \n until text \"Super Box\"");
    EXPECT_EQ(EmptyTheBoxes("PackageBoxReward"), 3 * 3);
}

}  // namespace
}  // namespace merrodale
