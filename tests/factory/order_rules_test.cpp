/*
 * Exercises the order rules from the first offers through acceptance, delivery, claim and waiting,
 * for ordinary bag orders and for the big festival order. The save holds the order state, and the
 * tests write stock, clock marks or reward fields into it and then call the rules, some of whose
 * getters also move an order on. Bag orders and the big order share one working place, so
 * finishing or cancelling one lets the queued other start.
 */
#include <set>

#include "factory/income/income_so.h"
#include "factory/orders/order_data_so.h"
#include "factory/traffic_fixture.h"
#include "infrastructure/config/global_config_data_manager.h"
#include "modes/festival/festival_data.h"

namespace merrodale {
namespace {

using enum ORDER_STATE;
using enum ZONE_STORE_TYPE;
using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::Le;

class OrderRulesTest : public TrafficFixture {
protected:
    // Redraws the offers at once, without the wait. The result is a reference to the live list, so
    // the next draw changes what an earlier caller holds.
    const std::vector<std::shared_ptr<OrderObject>>& NewOffers() {
        OrderRules().WatchADOrDiamondGetOrder();
        return Orders().CurrentOrderObjects;
    }

    void SetStage(FESTIVAL_STAGE stage) { Storage().FestivalData->FestivalStageStateObject->stage = stage; }

    // Sets the stock outright, it does not add to it, and then calls the progress getter, which
    // also takes the bags and completes the order once enough are there.
    void Deliver(int bags) {
        Stock(ZONE_STORE_NORMAL_ORDER_BOGGING) = bags;
        OrderRules().GetCurrentSlider();
    }
};

TEST_F(OrderRulesTest, TheFirstOffersComeWithTheFirstBaggingMachineAndWantOneBagEach) {
    StartWith();
    Wait(3);
    EXPECT_EQ(Orders().OrderState, NULL_);
    Storage().MachineData->At(MACHINE_TYPE::BAGGING_1).IsBuilt = true;
    Wait(1.05);
    EXPECT_EQ(OrderRules().GetCouldAgreeOrderCount(), 3);
    for (const auto& offer : Orders().CurrentOrderObjects) {
        EXPECT_EQ(offer->TargetWeedBagCount, 1);
        EXPECT_EQ(offer->GetTargetCount(), 1);
    }

    Orders().Reset();
    EXPECT_EQ(NewOffers().back()->TargetWeedBagCount, 4) << "a rebuilt factory's offers are of ordinary size";
}

TEST_F(OrderRulesTest, TheWaitLastsTwoMinutesAndGetsCheaperToSkip) {
    StartWith({kBagsOnly});
    OrderRules().RefuseAllOrder();
    const std::int64_t begin = Orders().orderBeginWaitingTime;
    // At 36 and 72 seconds left, the single-precision share is just over its threshold.
    for (const auto& [left, diamonds] :
         {std::pair(120, 10), {108, 9}, {90, 8}, {72, 8}, {71, 7}, {47, 6}, {36, 6}, {20, 5}}) {
        // Shifts the start of the wait into the past: for 36 seconds left it lies 84 seconds
        // before the original start.
        Orders().orderBeginWaitingTime = begin - 120 + left;
        EXPECT_EQ(OrderRules().GetWaitingNewNormalOrderTime(), left);
        EXPECT_EQ(OrderRules().GetDiamondCount(), diamonds) << left << " seconds left";
    }
    EXPECT_NEAR(WaitUntil([&] { return Orders().OrderState == WAITING_AGREE; }), 20, 1.1);
}

TEST_F(OrderRulesTest, OffersAreSizedFromStockPaidFromIncomeAndNeverRepeatTheFirstProduct) {
    StartWith({kAllLines, R"("ORDER_DATA": {"IsRandomOrder": true})"});
    Stock(ZONE_STORE_ORDER_A_1) = 36;
    Stock(ZONE_STORE_ORDER_B_1) = 20;
    // Indexed by OrderTypeIndex. The least counts are a quarter of the stock set above, 9 of 36
    // and 5 of 20; the third product is ordered in fours.
    const struct {
        int least;
        int most;
        double minutesForOne;
    } products[] = {{9, 19, 0.25}, {5, 11, 0.3}, {4, 4, 0.375}};
    const double minute = Rule<IncomeSo>().GetCurrentTotalIncomePerSecond() * 60;

    constexpr int kDraws = 1000;
    int vips = 0;
    for (int draw = 0; draw < kDraws; ++draw) {
        const auto& offers = NewOffers();
        ASSERT_EQ(offers.size(), 3);
        ASSERT_EQ(std::set({offers[0]->AvatarId, offers[1]->AvatarId, offers[2]->AvatarId}).size(), 3);
        for (const auto& offer : offers) {
            const auto& product = products[offer->OrderTypeIndex];
            const int count = offer->GetNeedTypeAndCount().target;
            ASSERT_THAT(count, AllOf(Ge(product.least), Le(product.most)));
            // Only the first offer may be a VIP, and the other two must differ from it in product;
            // those two may still match each other.
            ASSERT_TRUE(offer == offers[0] || (offer->OrderTypeIndex != offers[0]->OrderTypeIndex && !offer->IsVip));
            ASSERT_EQ(offer->AvatarId == 0, offer->IsVip);
            ASSERT_EQ(offer->IsBoxReward, offer->IsVip);
            const double coins = offer->IsVip ? 0 : minute * product.minutesForOne * count;
            // Twelve of the first product are worth 12 * 0.25 = 3 minutes of income, give or take
            // a tenth.
            ASSERT_NEAR(offer->RewardCoinAmount, coins, coins * 0.1001);
            // Integer division, with a floor of 6: 19 units give 76 / 5 = 15 cards, while 4 units
            // give 3 and are raised to 6.
            ASSERT_EQ(offer->RewardHireCardAmount, offer->IsVip ? 0 : std::max(count * 4 / 5, 6));
            vips += offer->IsVip;
        }
    }
    // One VIP at most per draw makes 150 expected in 1000; the margin of 35 is about three
    // standard deviations.
    EXPECT_NEAR(vips, kDraws * 0.15, 35);
}

TEST_F(OrderRulesTest, AFinishedFestivalSiteHeadsTheOffersWithCakeOrLiquorWhileThereIsRoom) {
    StartWith({kBagsOnly});
    // Rates so mean that the least rewards apply, however the table is tuned.
    auto& table = const_cast<OrderDataSo&>(Rule<GlobalConfigDataManager>().GetOrderDataSo());
    table.NormalOrderCakeRewardMinCofficient = table.NormalOrderCakeRewardMaxCofficient = 0.3f;
    table.NormalOrderWindRewardMinCofficient = table.NormalOrderWindRewardMaxCofficient = 0.3f;
    EXPECT_FALSE(NewOffers().front()->IsGiveCarnivalReward);
    SetStage(FESTIVAL_STAGE::STAGE_DONE);
    std::string kinds;
    for (int draw = 0; draw < 200; ++draw) {
        const OrderObject& offer = *NewOffers().front();
        ASSERT_TRUE(offer.IsGiveCarnivalReward);
        ASSERT_EQ(offer.RewardCoinAmount + offer.RewardHireCardAmount, 0);
        // One digit per draw: 5 for cake or 3 for liquor. The two searches below then show that
        // neither comes four times in a row, which plain chance would almost surely produce in 200
        // draws.
        kinds += std::to_string(offer.RewardWeedCakeBalance + offer.RewardWeedLiquorBalance);
    }
    EXPECT_EQ(kinds.find_first_not_of("53"), std::string::npos) << "small offers pay the least cake or liquor";
    EXPECT_EQ(kinds.find("5555"), std::string::npos);
    EXPECT_EQ(kinds.find("3333"), std::string::npos);

    // A full cake store leaves liquor as the reward, and with both full the festival offer is
    // dropped. The two managers lift the least liquor from 3 to 3.45.
    Storage().WeedCakeBalance->IncrAmount(1000);
    ManagerLevel(MANAGER_TYPE::MANAGER_SUPER_1) = ManagerLevel(MANAGER_TYPE::MANAGER_SUPER_3) = 1;
    for (int draw = 0; draw < 10; ++draw)
        EXPECT_EQ(NewOffers().front()->RewardWeedLiquorBalance, 4) << "3.45 rounds up";
    Storage().WeedWineBalance->IncrAmount(1000);
    EXPECT_FALSE(NewOffers().front()->IsGiveCarnivalReward);
}

TEST_F(OrderRulesTest, AClaimPaysOnceAndAnAdvertDoublesOnlyCoinsAndCards) {
    StartWith({kBagsOnly});
    // Assigns a whole order, so fields not named here fall back to their defaults; the target has
    // to be repeated for that reason.
    AcceptBags(4) = {.TargetWeedBagCount = 4,
                     .RewardCoinAmount = 1000,
                     .RewardHireCardAmount = 3,
                     .RewardWeedCakeBalance = 5,
                     .IsLookAD = true};
    Coins() = Storage().HireCardBalance->Amount = Storage().WeedCakeBalance->Amount = 0;
    Deliver(3);
    EXPECT_EQ(OrderRules().GetOrderProcess(), std::pair(true, 0.75f));
    OrderRules().NormalOrderGetReward();
    EXPECT_EQ(Coins(), 0);

    Deliver(4);
    EXPECT_EQ(Stock(ZONE_STORE_NORMAL_ORDER_BOGGING), 0);
    // The first claim pays the 1000 coins and 3 cards twice over and the 5 cakes once; the second
    // finds nothing left to pay, and the task is counted once.
    OrderRules().NormalOrderGetReward();
    OrderRules().NormalOrderGetReward();
    EXPECT_EQ(Coins(), 2000);
    EXPECT_EQ(Storage().HireCardBalance->Amount, 6);
    EXPECT_EQ(Storage().WeedCakeBalance->Amount, 5);
    EXPECT_EQ(std::ranges::count(tasks, "complete_order+1"), 1);
    EXPECT_EQ(OrderRules().GetOrderCoolTime(), std::pair(true, std::int64_t{120}));
}

TEST_F(OrderRulesTest, AVipPaysABoxAndNothingElse) {
    StartWith({kBagsOnly});
    // The cake amount is a decoy: with IsBoxReward set, the claim opens the box page and leaves
    // the cake balance alone.
    AcceptBags(1) = {.TargetWeedBagCount = 1, .RewardWeedCakeBalance = 5, .IsBoxReward = true, .IsLookAD = true};
    Deliver(1);
    const double cake = Storage().WeedCakeBalance->Amount;
    OrderRules().NormalOrderGetReward();
    EXPECT_EQ(Storage().WeedCakeBalance->Amount, cake);
    Run("until page BoxReward 5");
}

TEST_F(OrderRulesTest, OneOrderIsWorkedAtATimeAndTheQueuedOneFollows) {
    StartWith({kBagsOnly});
    std::vector<std::string> heard;
    Node& root = GetEngine().Root();
    GetChannels().normalOrderStateChangeSE.Subscribe(root,
                                                     [&](ORDER_STATE state) { heard.push_back(EnumName(state)); });
    GetChannels().bigOrderStateChangeSE.Subscribe(
        root, [&](ORDER_STATE state) { heard.push_back("big " + EnumName(state)); });
    // Returns a copy of what one step announced, in order; clearing first keeps the state changes
    // of setup steps out of it.
    const auto after = [&](const std::function<void()>& step) {
        heard.clear();
        step();
        return heard;
    };

    AcceptBigOrder(2);
    EXPECT_THAT(after([&] { AcceptBags(2, 1); }), ElementsAre("WAITING_AGREE", "QUEUE_WAIT"));
    Orders().BigOrderObject->CurrentWeedCount = 2;
    // The waiting order starts before the finished one announces its own new state; listeners see
    // the changes in this sequence.
    EXPECT_THAT(after([&] { OrderRules().GetCurrentBigOrderSlider(); }),
                ElementsAre("AGREE_WORKING", "big COULD_NOT_AGREE"));
    EXPECT_THAT(after([&] { AcceptBigOrder(2); }), ElementsAre("big QUEUE_WAIT"));
    EXPECT_THAT(after([&] { Deliver(2); }), ElementsAre("big AGREE_WORKING", "COMPLETE"));

    AcceptBags(2, 2);
    EXPECT_THAT(after([&] { OrderRules().CancelBigOrder(); }), ElementsAre("big CANCEL", "AGREE_WORKING"));
    EXPECT_EQ(Orders().OrderIndex, 2);
    AcceptBigOrder(2);
    Deliver(1);
    OrderRules().CancelNormalOrder();
    EXPECT_EQ(std::pair(Orders().OrderState, Orders().BigOrderState), std::pair(WAITING_NEW, AGREE_WORKING));
    EXPECT_EQ(Stock(ZONE_STORE_NORMAL_ORDER_BOGGING), 0);
}

TEST_F(OrderRulesTest, TheBigOrderAsksForWhatTheFestivalSiteLacks) {
    StartWith({kAllLines});
    // A capacity of 100 gives the last two rows their numbers: 90 held leaves a need of 10, and
    // 100 held leaves none. In the earlier rows the stage sets the total, 3 + 17 = 20 and 5 + 30 =
    // 35.
    Store(ZONE_STORE_WORKSHOP_WEED).ResetMaxCapacity(100);
    using enum FESTIVAL_STAGE;
    const struct {
        FESTIVAL_STAGE stage;
        int held;
        std::optional<int> need;
    } cases[] = {{STAGE_0, 0, {}}, {STAGE_1, 3, 17},     {STAGE_1_BUILD, 0, {}},
                 {STAGE_2, 5, 30}, {STAGE_DONE, 90, 10}, {STAGE_DONE, 100, {}}};
    for (const auto& [stage, held, need] : cases) {
        SCOPED_TRACE(EnumName(stage));
        Orders().Reset();
        SetStage(stage);
        Stock(ZONE_STORE_WORKSHOP_WEED) = held;
        OrderRules().CheckCouldBeginNewBigOrder();
        OrderRules().GetWaitingBigOrderTime();
        EXPECT_EQ(Orders().BigOrderState, need ? WAITING_AGREE : NULL_);
        EXPECT_EQ(Orders().BigOrderObject->NeedWeedCount, need.value_or(0));
        EXPECT_EQ(Orders().BigOrderObject->NeedType, need ? 2 : 0);
    }
}

}  // namespace
}  // namespace merrodale
