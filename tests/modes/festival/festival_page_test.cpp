/*
 * Plays the festival page through scripted taps, waits and text checks, then compares the stored
 * data with what the player did. The site is at its last stage in these tests, so orders are
 * available at once. A test prepares stock, cards or an offer, opens the page from the menu and
 * reads the first offer again after the script has run.
 */
#include "commerce/shop/shop_data.h"
#include "modes/festival/festival_fixture.h"
#include "progression/tutorial/guide_data.h"

namespace merrodale {
namespace {

using enum FESTIVAL_ORDER_TYPE;

class FestivalPage : public FestivalFixture {
protected:
    void SetUp() override { StartAt(FESTIVAL_STAGE::STAGE_DONE); }
    void Open() { OpenFromMenu("FestivalEntry", "Festival"); }
    // Looked up anew on each call, because new offers put another object in this place.
    FestivalContentOrderObject& First() { return *Data().FestivalContentOrderObjects.at(0); }
};

TEST_F(FestivalPage, ABuildSurvivesARestartAndIsSkippedByAdvertAndDiamonds) {
    SetStock({60, 30, 20});
    Open();
    Run("tap Offer1/Accept \n expect no-text \"Give up\" \n tap Offer1/Build \n restart 30 \n until page Menu");
    // Two stages were paid for, at 27 weed product and 10 weed cake each. The third needs 26 and
    // only 6 are left, so the build stops there.
    EXPECT_EQ(Orders().GetStock(), (FestivalMaterials{6, 10, 20}));
    Open();
    // Two stages take 540 seconds each, and the 30 seconds of the restart count towards them. The
    // tolerance covers the time the script itself takes.
    EXPECT_NEAR(First().BuildCountDown, 1080 - 30, 10);

    // Each skip is saved as it is paid for: a crash just after keeps it.
    Run("tap Offer1/WatchAdvert \n until text \"00:12:\" \n crash \n until page Menu");
    Open();
    // The advert takes off 300 seconds: about 1050 become 750, which the page shows as 00:12:30.
    EXPECT_NEAR(First().BuildCountDown, 1080 - 330, 15);
    EXPECT_THROW(Run("tap Offer1/WatchAdvert"), playtest::Failure);

    // The price falls with the countdown, so it is read before the tap and compared with a
    // tolerance of 1.
    const double price = FestivalOrderSo::GetSkipPrice(First());
    Run("tap Offer1/FinishNow \n expect text \"60%\" \n expect text \"6/26\" \n crash \n until page Menu");
    EXPECT_NEAR(Diamonds(), 100 - price, 1);
    EXPECT_EQ(First().TargetStage, 2);
}

TEST_F(FestivalPage, OnlyAConfirmedCancelDropsTheOrder) {
    const Order order = Offer(ORDER_1);
    Orders().AcceptOrder(order);
    FinishStages(*order, 0);
    SetStock({5, 6, 7});
    Open();
    Run("tap CancelOrder \n until tappable KeepOrder \n tap KeepOrder \n until tappable CancelOrder");
    // Comparing addresses shows that the very same order is still there, not an equal one.
    EXPECT_EQ(&First(), order.get());

    Run("tap CancelOrder \n until tappable ConfirmCancel \n tap ConfirmCancel \n until tappable Offer1/Accept");
    EXPECT_FALSE(First().IsAccepted);
    EXPECT_EQ(Orders().GetStock(), (FestivalMaterials{5, 6, 7}));

    // Holding the old order keeps its memory in use, so the new offer cannot turn up at the same
    // address and look unchanged.
    const Order replaced = Data().FestivalContentOrderObjects.at(0);
    Run("tap NewOffers/WatchAdvert \n wait 3");
    EXPECT_NE(&First(), replaced.get());
}

TEST_F(FestivalPage, AVipLeavesUnlessAcceptedAndThenPaysDoubleHoweverLate) {
    Offer(ORDER_3, true);
    Open();
    Run("expect text \"Leaves in\" \n expect text \"x2\" \n expect no-problems");
    Run("skip 300 \n wait 1.1 \n expect no-text \"Leaves in\" \n expect no-text \"x2\" \n tap Close \n until page "
        "Menu");

    const Order order = Offer(ORDER_3, true);
    Open();
    // Once accepted, the VIP stays long past the 300 seconds after which the first one had left;
    // the order is merely marked as late.
    Run("tap Offer1/Accept \n skip 50000 \n until text \"Running late\" \n expect no-problems");
    FinishStages(*order, 3);
    const double cards = Storage().BuildingCardBalance->Amount;
    Run("until tappable Offer1/Claim \n tap Offer1/Claim \n until page BoxReward");
    EXPECT_GE(Storage().BuildingCardBalance->Amount, cards + 80);
}

TEST_F(FestivalPage, HiringOverTheOrderTabLeavesOffersThatCanBeAccepted) {
    Rule<ManagerSo>().State(MANAGER_TYPE::MANAGER_WORKSHOP_5).SummonCardCount = 3;
    HireCards() = 25;
    const auto levelUp = [this] {
        Run("tap MoreCapacity \n until page ManagerLevelUp \n tap ManagerLevelUpButton \n wait 1");
        Run("tap ManagerLevelUp/Close \n until page Festival");
    };
    Open();
    const Order old = Data().FestivalContentOrderObjects.at(0);
    // No order is accepted yet, so this level up raises the capacity from 80 to 100 and also
    // replaces the offers.
    levelUp();
    Run("expect text \"0/100\" \n tap Offer1/Accept");
    EXPECT_NE(&First(), old.get());
    EXPECT_TRUE(First().IsAccepted);

    // With an order under way the capacity still grows, to 120, but the order has to survive.
    levelUp();
    Run("expect text \"0/120\"");
    EXPECT_TRUE(First().IsAccepted);
}

TEST_F(FestivalPage, AShortStockBringsTheMaterialOfferOnceThePageCloses) {
    Storage().GuideData->IsEnterSmallTown = true;
    Open();
    // The offer must not interrupt the page: it is still the festival after 2 seconds, and the
    // offer follows the close.
    Run("tap Offer1/Accept \n wait 2 \n expect page Festival \n tap Close \n until page MaterialOffer");
    Run("tap Close \n until page Menu");
    Open();
    // Closing the page again brings no second offer, since it opens once a day.
    Run("tap Close \n wait 2 \n expect page Menu");
}

TEST_F(FestivalPage, AFullSetUnlocksABlueprintFromItsCard) {
    Storage().ShopData->isBuySmallTownPackage = true;
    Data().GiveClips(ORDER_4);
    Data().FestivalLevelDic.Set(ORDER_1, 10);
    Open();
    Run("tap BlueprintsTab \n expect text \"0/3\" \n tap ORDER_4/Unlock \n expect no-text \"Collect all\"");
    EXPECT_TRUE(Rule<FestivalSo>().IsUnlocked(ORDER_4).unlocked);
    // Level 10 is the last, so no level up is shown. Empirical 80 is 8 for each level, as 40 is at
    // level 5.
    Run("tap ORDER_1/Clips \n until text \"Empirical 80\" \n expect no-text \"Level up\"");
}

}  // namespace
}  // namespace merrodale
