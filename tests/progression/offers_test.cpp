/*
 * Plays the limited offers on the menu, from boosts paid with adverts to store purchases. The
 * timed tests take or decline an offer, then move the clock on with Skip or Wait until its
 * countdown ends, and ask Lists whether the menu entry has gone or returned. The purchase tests
 * set the store's answer with host commands first, and use a crash or a restart to go on from the
 * save. StruckPrice is tested alone, without a game.
 */
#include <gmock/gmock.h>

#include "engine/widgets/button.h"
#include "progression/boosts/money_up_data.h"
#include "progression/boosts/money_up_so.h"
#include "progression/managers/manager_data.h"
#include "progression/offers/material_offer.h"
#include "progression/offers/special_offer.h"
#include "progression/offers/special_package.h"
#include "progression/offers/vip_investor_data.h"
#include "support/game_fixture.h"

namespace merrodale {
namespace {

/// Every offer is on show at the start of this save.
class OffersTest : public GameFixture {
protected:
    void SetUp() override { StartFrom(TestSave("offers")); }

    bool Lists(const std::string& entry) { return GetEngine().Root().Require("Menu/" + entry).IsActiveInHierarchy(); }
    /// Moves the clock on, and lets one tick see it.
    void Skip(int seconds) { Run(Format("skip {0} \n wait 1", seconds - 1)); }
    VipInvestorData& Investor() { return *Storage().VipInvestorData; }
};

TEST_F(OffersTest, AShortBoostCountsDownOnItsButtonAndThenStaysAway) {
    Run("tap SpeedUpEntry \n until page SpeedUp \n tap WatchAdvert \n until page Menu \n until text \"01:55\" 6");
    Run("tap SpeedUpEntry \n wait 1 \n expect page Menu");
    Run("tap NoSleepEntry \n until page NoSleep \n tap WatchAdvert \n until page Menu \n until text \"09:55\" 6");
    // At 01:55 the speed-up has 115 s left, so this ends it, while the other boost, last seen at
    // 09:55, keeps about 480 s.
    Skip(115);
    Run("expect SPEED_UP_DATA/CountDown <= 0 \n expect NO_SLEEP_DATA/CountDown > 0");
    EXPECT_FALSE(Lists("SpeedUpEntry"));
    // About 480 s remain, so 640 s reach some 160 s past the end, with the entry still away; 30 s
    // more must bring it back.
    Skip(640);
    EXPECT_FALSE(Lists("NoSleepEntry"));
    Skip(30);
    EXPECT_TRUE(Lists("NoSleepEntry"));

    // The entry is checked with none, one and two of the three managers raised to level 2; it must
    // vanish after the third.
    for (const auto driver :
         {MANAGER_TYPE::MANAGER_DIVER_1, MANAGER_TYPE::MANAGER_DIVER_2, MANAGER_TYPE::MANAGER_WORKSHOP_4}) {
        Wait(1);
        EXPECT_TRUE(Lists("NoSleepEntry"));
        Storage().ManagerData->At(driver).Level = 2;
    }
    Wait(1);
    EXPECT_FALSE(Lists("NoSleepEntry"));
}

TEST_F(OffersTest, ADeclinedSpeedUpReturnsAfter60To99Seconds) {
    Run("tap SpeedUpEntry \n until page SpeedUp \n tap Close \n until page Menu");
    int away = 0;
    // Counting starts once the menu is back, so the lower bound sits a little under 60. An entry
    // that does not return stops the loop at 200, which fails the range check.
    for (; away < 200 && !Lists("SpeedUpEntry"); ++away)
        Wait(1);
    EXPECT_THAT(away, testing::AllOf(testing::Ge(58), testing::Le(99)));
}

TEST_F(OffersTest, AdvertsFeedDoubleIncomeUpToSixHoursAndEveryThirdEarnsABox) {
    const MoneyUpData& boost = *Storage().MoneyUpData;
    Run("tap Boost \n until page MoneyUp \n tap WatchAdvert \n until text \"00:19:58\" 5 \n tap WatchAdvert \n wait 1");
    EXPECT_EQ(boost.GetIncomeCoefficient(), 2);
    // Two adverts are not enough for the box; the third makes the chest tappable, and opening it
    // sets the counter back to 0.
    EXPECT_FALSE(GetEngine().Root().Require("OpenChest").Get<Button>()->IsInteractable());
    Run("tap WatchAdvert \n wait 1 \n tap OpenChest \n until page BoxReward");
    EXPECT_EQ(boost.HasWatchedAd, 0);
    EXPECT_NEAR(boost.CanClaimCountDown, 28800, 2);

    // Nineteen adverts at about 20 minutes each come to 380, which the limit of 21600 s (360
    // minutes) cuts off. The advert counter is not held at three and goes on to 19.
    for (int advert = 0; advert < 19; ++advert)
        Rule<MoneyUpSo>().AddMoneyUpDuration();
    EXPECT_EQ(boost.CountDown, 21600);
    EXPECT_EQ(boost.HasWatchedAd, 19);
    Skip(21601);
    EXPECT_EQ(boost.GetIncomeCoefficient(), 1);
}

TEST_F(OffersTest, TheInvestorWaitsWhileThePageIsReadAndLeavesAngryWhenIgnored) {
    using enum VIP_INVESTOR_STATUS;
    EXPECT_EQ(Investor().VipInvestorState, WAIT);
    Investor().VipInvestorType = VIP_INVESTOR_TYPE::DIAMOND;
    Run("tap InvestorEntry \n until page VipInvestor \n wait 3");
    EXPECT_EQ(Investor().VipInvestorState, WAIT);
    Run("tap WatchAdvert \n until page Menu");
    EXPECT_EQ(Diamonds(), 210);
    EXPECT_EQ(Investor().VipInvestorState, LEVEL);

    // Together with the limit of 35 s in the next script, the investor must return about 58 to 93
    // s after the visit.
    Wait(58);
    EXPECT_FALSE(Lists("InvestorEntry"));
    Run("until tappable InvestorEntry 35");
    EXPECT_EQ(Investor().VipInvestorState, COMMING);
    Run("until ES3_CACHE_VIP_INVESTOR_DATA/VipInvestorState == 2");
    Skip(180);
    EXPECT_FALSE(Lists("InvestorEntry"));
    EXPECT_EQ(Investor().VipInvestorState, REFUSE_LEVEL);
}

TEST_F(OffersTest, TheBusBringsItsGuestsAndIsNotOfferedAgainAtOnce) {
    Run("tap BusEntry \n until page ShoppingBus \n tap WatchAdvert \n until page Menu");
    Run("until ORDER_DATA/NormalGuestObjects/length >= 18 30");
    EXPECT_FALSE(Lists("BusEntry"));
}

TEST_F(OffersTest, TheSpecialOfferBuysHalfAnHourWithoutAdverts) {
    Run("tap SpecialOfferEntry \n until page SpecialOffer \n expect text \"$49.9\"");
    Run("host store cancel \n tap BuyOffer \n wait 1 \n expect GAME_DATA/NoAdCountDown <= 0 \n restart \n until page "
        "Menu");
    Run("host store buy \n tap SpecialOfferEntry \n until page SpecialOffer \n tap BuyOffer \n until page Menu");
    EXPECT_EQ(Diamonds(), 300);
    Run("tap SpecialOfferEntry \n until text \"No adverts for\" \n until text \"29m55s\" 6 \n expect no-text \"$4.99\" "
        "\n tap Close \n until page Menu");
    Skip(1800);
    Run("expect GAME_DATA/NoAdCountDown <= 0");
    EXPECT_FALSE(Lists("SpecialOfferEntry"));
}

TEST_F(OffersTest, PaidGoodsArriveAndAreSavedThoughTheGameCrashedInMidPurchase) {
    Run("host store hold \n tap MaterialOfferEntry \n until page MaterialOffer \n tap BuyOffer \n wait 1");
    // The purchase is still held when the game dies, so the goods arrive by a later delivery. The
    // second crash comes with the box page open, and the balances below therefore show what was
    // saved, not what was merely in memory.
    Run("crash \n until page Menu \n host deliver com.materialoffer.6.99 \n until page BoxReward");
    Run("crash \n until page BoxReward");
    EXPECT_EQ(Storage().WeedCakeBalance->Amount, Storage().WeedCakeBalance->MaxAmount);
    EXPECT_EQ(Storage().WeedWineBalance->Amount, 30);
    EXPECT_EQ(Diamonds(), 550);
    EXPECT_FALSE(GetEngine().Root().Require("Menu/MaterialOfferEntry").IsActive());
}

TEST_F(OffersTest, TheSpecialPackagePaysAndClosesInOneWrite) {
    const double coins = Coins();
    Run("open SpecialPackage \n until page SpecialPackage");
    int writes = 0;
    // Subscribing after the page has opened keeps earlier saves out of the count.
    Storage().saved.Subscribe(GetEngine().Root(), [&writes] { ++writes; });
    // The page that the claim closes leaves its save to the grant's, at the end of the frame.
    Run("tap ClaimPackage \n until page Menu");
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(Diamonds(), 208);
    EXPECT_GT(Coins(), coins + 1e9);
}

TEST(StruckPriceTest, IsTenTimesThePriceInItsOwnNotation) {
    EXPECT_EQ(StruckPrice("$4.99"), "$49.9");
    EXPECT_EQ(StruckPrice("¥600"), "¥6000");
    EXPECT_EQ(StruckPrice("0.07 kr"), "0.7 kr");
    // Text without one plain number has no result: no digits at all, a decimal comma, or two
    // decimal points.
    for (const char* price : {"", "Free", "4,99 €", "1.2.3"})
        EXPECT_EQ(StruckPrice(price), std::nullopt) << price;
}

}  // namespace
}  // namespace merrodale
