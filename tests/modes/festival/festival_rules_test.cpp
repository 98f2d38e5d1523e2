/*
 * Calls the festival rules directly and compares the stored data, without going through the page.
 * A test starts at a stage, writes stock, levels or cards through the fixture's references, and
 * then calls the rule, often twice to show that a repeat changes nothing. Scripts serve here only
 * to let time pass. Expected amounts follow from the terms of the order kinds, so a change to
 * those terms shows up in several tests.
 */
#include <set>

#include "factory/income/income_so.h"
#include "modes/festival/festival_fixture.h"
#include "modes/festival/festival_stage_so.h"
#include "modes/small_town/small_town_data.h"
#include "progression/offers/offer_data.h"

namespace merrodale {
namespace {

using enum FESTIVAL_ORDER_TYPE;
using enum FESTIVAL_STAGE;
using enum MANAGER_TYPE;
using testing::ElementsAre;
using testing::IsSupersetOf;

using FestivalRules = FestivalFixture;

TEST_F(FestivalRules, ASiteStepNeedsAFullStoreAndItsWholeTime) {
    StartAt(STAGE_0);
    auto& site = Rule<FestivalStageSo>();
    EXPECT_EQ(Orders().GetCapacity().WeedProduct, 20);

    for (const auto& [need, waiting, building] :
         {std::tuple(20, STAGE_1, STAGE_1_BUILD), std::tuple(35, STAGE_2, STAGE_2_BUILD)}) {
        // With one unit too few, building does not begin: the first pass gets from STAGE_0 to
        // STAGE_1 and waits there, the second stays at STAGE_2. The full 20 or 35 is then taken
        // from the store.
        SetStock({need - 1.0});
        site.Build();
        EXPECT_EQ(site.Site().stage, waiting);
        SetStock({need + 0.0});
        site.Build();
        EXPECT_EQ(Orders().GetStock().WeedProduct, 0);

        site.SpeedUpByAdvert();
        // Complete has no effect while the process is at 0.5. It moves the site on only after the
        // skipped time has brought it to 1.
        site.Complete();
        EXPECT_EQ(site.Site().stage, building);
        EXPECT_EQ(site.Site().GetBuildingProcess(), 0.5f);
        Run("skip 9000 \n wait 1.1");
        EXPECT_EQ(site.Site().GetBuildingProcess(), 1);
        // This closes the finished step, so that the second pass finds the site waiting at
        // STAGE_2.
        site.Complete();
    }
    EXPECT_EQ(Orders().GetCapacity(), (FestivalMaterials{80, 42, 45}));
    EXPECT_THAT(tasks, IsSupersetOf({"carnival_stage1+1", "carnival_stage2+1"}));
}

TEST_F(FestivalRules, OffersComeFromUnlockedKindsAndOnlyTheFirstCanBeAVip) {
    StartAt(STAGE_DONE);
    const auto draw = [this](int rounds) {
        std::set<FESTIVAL_ORDER_TYPE> kinds;
        int vips = 0;
        for (int round = 0; round < rounds; ++round) {
            Orders().DiscardOrders();
            const auto offers = Orders().CreateFestivalContentOrderObjects();
            // Asking again returns the same offers, which is why the round begins by discarding
            // the old ones.
            EXPECT_EQ(offers, Orders().CreateFestivalContentOrderObjects());
            EXPECT_EQ((std::set{offers.at(0)->personId, offers.at(1)->personId, offers.at(2)->personId}.size()), 3u);
            EXPECT_FALSE(offers[1]->IsVip || offers[2]->IsVip);
            vips += offers[0]->IsVip;
            for (const Order& offer : offers)
                kinds.insert(offer->FestivalOrderObject.Type);
        }
        return std::pair(kinds, vips);
    };
    // The third completed order makes the difference: with two there is a single kind and no VIP,
    // with three ORDER_2 and VIPs appear.
    Data().FestivalOrderCompletedCount = 2;
    EXPECT_THAT(draw(100), testing::Pair(ElementsAre(ORDER_1), 0));
    Data().FestivalOrderCompletedCount = 3;
    // The bounds lie evenly around 100 VIPs in 1000 rounds and leave room for chance. A set is
    // sorted, so ElementsAre can rely on the order of the kinds.
    EXPECT_THAT(draw(1000),
                testing::Pair(ElementsAre(ORDER_1, ORDER_2), testing::AllOf(testing::Gt(60), testing::Lt(140))));
}

TEST_F(FestivalRules, ManagersAndTheBlueprintShapeAnOffer) {
    StartAt(STAGE_DONE);
    Level(MANAGER_WORKSHOP_1) = 1;            // rewards +10%
    Level(MANAGER_WORKSHOP_2) = 2;            // speed 1.3
    Level(MANAGER_WORKSHOP_3) = 2;            // materials -12%
    Data().FestivalLevelDic.Set(ORDER_1, 5);  // rewards +50%

    const FestivalOrderObject terms = Orders().CreateFestivalContentOrderObjects().front()->FestivalOrderObject;
    // The figures fit a cut made on the totals and rounded down before the split: 80 becomes 70,
    // shared as 23, 23 and 24; 30 becomes 26, shared as 9, 9 and 8; 20 becomes 17.
    EXPECT_THAT(terms.StageRequired, ElementsAre(FestivalMaterials{23, 9, 0}, FestivalMaterials{23, 9, 0},
                                                 FestivalMaterials{24, 8, 0}, FestivalMaterials{0, 0, 17}));
    // The full 1800 seconds divided by 1.3 give 1384.6, which becomes 1385.
    EXPECT_EQ(terms.BuildTime, 1385);
    EXPECT_EQ(terms.RewardCoinTime, 8);
    EXPECT_EQ(terms.RewardBuildCard, 16);
    EXPECT_EQ(terms.RewardEmpirical, 40);
}

TEST_F(FestivalRules, AStepTakesAsManyStagesAsTheStockCovers) {
    StartAt(STAGE_DONE);
    struct Case {
        FestivalMaterials stock;
        FestivalMaterials left;
        int seconds;
        double skipPrice;
    };
    // The first three stages need 27, 27 and 26 weed product with 10 weed cake each, the last 20
    // weed wine. So 9 cake start nothing, 19 cover one stage, 19 wine stop the build after three,
    // and a full store pays for all four.
    for (const Case& c : {Case{{80, 9, 20}, {80, 9, 20}, 0, 0}, Case{{54, 19, 20}, {27, 9, 20}, 540, 22},
                          Case{{80, 30, 19}, {0, 0, 19}, 1620, 67}, Case{{80, 42, 45}, {0, 12, 25}, 1800, 75}}) {
        const Order order = Offer(ORDER_1);
        Orders().AcceptOrder(order);
        SetStock(c.stock);
        EXPECT_EQ(Orders().CheckOrderTip(), c.seconds > 0);
        Orders().BuildOrder(*order);
        // A second call while the build runs must neither take more stock nor lengthen the
        // countdown.
        Orders().BuildOrder(*order);
        EXPECT_EQ(Orders().GetStock(), c.left);
        EXPECT_EQ(order->BuildCountDown, c.seconds);
        // The prices fit one diamond for 24 seconds, rounded down: 540 / 24 is 22.5 and costs 22.
        EXPECT_EQ(FestivalOrderSo::GetSkipPrice(*order), c.skipPrice);
        EXPECT_GE(order->GetCurrentProgress(), 0);
        EXPECT_FALSE(Orders().CheckOrderTip());
    }
}

TEST_F(FestivalRules, AVipPaysDoubleOnceAndOpensItsTownBuildingOnce) {
    StartAt(STAGE_DONE);
    Run("wait 1");
    for (int round = 1; round <= 2; ++round) {
        const Order order = Offer(ORDER_2, true);
        Orders().AcceptOrder(order);
        const double cards = Storage().BuildingCardBalance->Amount;
        const double coins = Coins();
        // Nothing has been built yet, so asking for the reward must pay nothing and leave the
        // order claimable.
        Orders().SendRewardOrder(order);
        EXPECT_EQ(Storage().BuildingCardBalance->Amount, cards);

        FinishStages(*order, 3);
        Orders().SendRewardOrder(order);
        // The repeated claim must add nothing to the balances checked below.
        Orders().SendRewardOrder(order);
        EXPECT_EQ(Storage().BuildingCardBalance->Amount, cards + 40);
        EXPECT_DOUBLE_EQ(Coins(), coins + 20 * Rule<IncomeSo>().GetCurrentTotalIncomePerSecond());
        EXPECT_EQ(Storage().SmallTownBuildEmpiricalBalance->Amount, 16 * round);
        EXPECT_EQ(Data().FestivalOrderCompletedCount, round);
        // The second round completes another VIP order of the same kind, yet the building is
        // listed once.
        EXPECT_THAT(Storage().SmallTownData->OpenSmallTownTypes, ElementsAre(static_cast<SMALL_TOWN_TYPES>(1)));
    }
    EXPECT_EQ(std::ranges::count(tasks, "carnival_order+1"), 2);
}

TEST_F(FestivalRules, TheMaterialOfferOpensOnceADay) {
    StartAt(STAGE_DONE);
    EXPECT_TRUE(Orders().TryOpenMaterialOffer());
    // The offer lasts an hour: it is open at 3599 seconds and closed at 3600.
    EXPECT_TRUE(Storage().MaterialOfferData->IsOpenAt(Rule<Clock>().Now() + 3599));
    Run("skip 3600");
    EXPECT_FALSE(Orders().TryOpenMaterialOffer());
    EXPECT_FALSE(Storage().MaterialOfferData->IsOpenAt(Rule<Clock>().Now()));
    // By now a day and an hour have passed since the first opening, so the offer may open again.
    Run("skip 86400");
    EXPECT_TRUE(Orders().TryOpenMaterialOffer());
}

TEST_F(FestivalRules, CompoundingTakesAWholeSetAndThePriceOrNothing) {
    StartAt(STAGE_DONE);
    auto& blueprints = Rule<FestivalSo>();
    Data().GiveClips(ORDER_1);
    // This clip goes beyond the full set, and shows at the end whether a failed attempt uses up
    // parts of a set.
    Data().AddChips(ORDER_1, 4, 1);
    Storage().BuildingCardBalance->Amount = 25;
    // A level costs 25 building cards and 200 hire cards, so this is one short and nothing may be
    // taken.
    HireCards() = 199;
    blueprints.CompoundClips(ORDER_1);
    EXPECT_EQ(blueprints.GetFestivalLevel(ORDER_1), 1);

    HireCards() = 9000;
    blueprints.CompoundClips(ORDER_1);
    // The call before used up the set and all 25 cards. These 50 cover the price again, so the
    // next call can fail only for want of a set.
    Storage().BuildingCardBalance->Amount += 50;
    blueprints.CompoundClips(ORDER_1);
    EXPECT_EQ(blueprints.GetFestivalLevel(ORDER_1), 2);
    EXPECT_EQ(HireCards(), 8800);
    EXPECT_EQ(Storage().BuildingCardBalance->Amount, 50);
    EXPECT_EQ(Data().Chips.At(ORDER_1).At(4), 1);
}

TEST_F(FestivalRules, ClipDrawsAreSmallAndStopAtTheLastLevel) {
    StartAt(STAGE_DONE);
    Data().FestivalLevelDic.Set(ORDER_1, 8);
    for (int box = 0; box < 20; ++box) {
        int clips = 0;
        for (const RandomData& clip : Rule<FestivalSo>().RandomClip()) {
            EXPECT_LT(clip.Type, FestivalData::kClipSlots) << "of a locked kind";
            clips += clip.Count;
        }
        EXPECT_LE(clips, 5);
    }
    // Two whole sets are enough to go from level 8 to level 10, the last, so further draws come
    // back empty.
    EXPECT_EQ(Data().GetSmallCount(ORDER_1), 2);
    EXPECT_TRUE(Rule<FestivalSo>().RandomClip().empty());
}

}  // namespace
}  // namespace merrodale
