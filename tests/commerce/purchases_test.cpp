/*
 * Drives purchases through a simulated store and checks what the player holds after crashes,
 * refusals and failed writes. A request starts with Buy or with taps on the shop page, while a
 * host delivery arrives with no request behind it. Goods that go through are granted or held and
 * then saved, after which the store owes nothing. Several tests crash the game and read what the
 * next start loaded. The shopper save begins with 420 diamonds, the base of the expected sums.
 */
#include "commerce/purchases/iap_so.h"
#include "commerce/shop/shop_data.h"
#include "commerce/shop/shop_so.h"
#include "infrastructure/save/game_data.h"
#include "modes/small_town/small_town_data.h"
#include "support/shopper_fixture.h"

namespace merrodale {
namespace {

constexpr char kFiftyDiamonds[] = "com.tarnwick.diamond.0.99";

class PurchasesTest : public ShopperFixture {
protected:
    // Returns before the store has answered, which takes frames. Some tests drop the task and
    // still expect the goods, so the grant must not depend on a caller keeping it.
    Task<bool> Buy(const std::string& productId) { return Rule<ShopSo>().OnBuyProduct(productId); }
    void Crash() { Run("crash \n until started \n wait 1"); }
};

TEST_F(PurchasesTest, ACrashOnAnyFrameOfAPurchaseGivesExactlyWhatWasPaidFor) {
    for (int frames = 0; frames < 5; ++frames) {
        SCOPED_TRACE(frames);
        // Read afresh each round, because a round goes on from the last one's save: 420 stays 420
        // with no frame, then becomes 470, 520, 570 and 620.
        const double before = Diamonds();
        Buy(kFiftyDiamonds);
        for (int frame = 0; frame < frames; ++frame) {
            driver->session.Step();
        }
        Crash();
        // The second crash shows that the goods are in the save and that the start before it did
        // not leave them to be paid again.
        Crash();
        EXPECT_EQ(Diamonds(), before + (frames > 0 ? 50 : 0)) << "the store takes the money on the first frame";
    }
}

TEST_F(PurchasesTest, ADaruDirevPackageDeliveredElsewhereIsHeldForTheNextVisitOnce) {
    for (int frames = 0; frames < 3; ++frames) {
        SCOPED_TRACE(frames);
        Run("host deliver com.westworldpackage.2.99");
        for (int frame = 0; frame < frames; ++frame) {
            driver->session.Step();
        }
        Crash();
        Crash();
        // Granted at once, this package would give 8 of these cards and 100 hire cards, so the
        // zeros show that it was held back.
        EXPECT_EQ(ManagerOf(MANAGER_TYPE::MANAGER_CLIP_2).SummonCardCount, 0) << "the factory's own are not its";
        EXPECT_EQ(HireCards(), 0);
        // The rounds share one save, so the list grows to 1, 2 and 3. The store owes nothing by
        // then, which leaves this list as the record of the purchase.
        EXPECT_EQ(Storage().GameData->HeldWestWorldPackages.size(), frames + 1);
        EXPECT_EQ(driver->session.host.store.OwedCount(), 0);
        Run("expect page Menu");
    }
}

TEST_F(PurchasesTest, AnOldDeliveryDoesNotAnswerTheRequestInFlight) {
    // Holding the store keeps the VIP request open, so the second request is refused at once,
    // without a frame passing.
    Run("host store hold");
    const Task<bool> vip = Buy("com.vip.19.99");
    const Task<bool> second = Buy(kFiftyDiamonds);
    EXPECT_FALSE(second.GetResult());
    // This delivery pays its own 150 diamonds and must leave the VIP task pending; completing that
    // task here would answer for the wrong product.
    Run("host deliver com.tarnwick.diamond.1.99 \n wait 5");
    EXPECT_EQ(Diamonds(), 420 + 150);
    EXPECT_FALSE(vip.IsDone());

    Run("host store fail \n wait 1 \n expect event PaymentDeclined");
    EXPECT_FALSE(vip.GetResult());
    EXPECT_FALSE(Storage().GameData->IsVip);
}

TEST_F(PurchasesTest, ADeliveryWithoutARequestGrantsEverythingAndIsSaved) {
    Run("host deliver com.smalltown.package \n wait 0.2");
    Crash();
    EXPECT_EQ(Storage().HireCardBalance->Amount, 200);
    EXPECT_TRUE(Storage().ShopData->isBuySmallTownPackage);
    EXPECT_TRUE(Storage().SmallTownData->IsOpen(SMALL_TOWN_TYPES::SMALL_TOWN_4));
    EXPECT_TRUE(Storage().AdState.consumeMoney);
}

TEST_F(PurchasesTest, AnalyticsThatThrowDoNotCostThePlayerTheGoods) {
    // Throws from inside the game's own native call at the success report, so an exception that
    // escaped there would cut the purchase short.
    driver->session.host.onCall = [](const NativeCall& call) {
        if (Json(call.args).Dump().find("iap_success") != std::string::npos) throw std::runtime_error("no analytics");
    };
    const Task<bool> purchase = Buy(kFiftyDiamonds);
    Wait(1);
    EXPECT_TRUE(purchase.GetResult());
    EXPECT_EQ(Diamonds(), 470);
}

TEST_F(PurchasesTest, ThePackageDialogDoesNotStayOpenForAnythingButAPackage) {
    GlobalData().currentWestWorldPackageId = kFiftyDiamonds;
    Run("open WestWorldPackageCommon \n wait 1 \n expect page Menu");
}

TEST_F(PurchasesTest, ADeliveryWaitsOutASceneMove) {
    // With the flag up a full second passes without the grant; once it is down, 0.1 s is enough.
    Rule<SceneState>().isLoadingScene = true;
    Run("host deliver com.tarnwick.diamond.0.99 \n wait 1");
    EXPECT_EQ(Diamonds(), 420);
    Rule<SceneState>().isLoadingScene = false;
    Wait(0.1);
    EXPECT_EQ(Diamonds(), 470);
}

TEST_F(PurchasesTest, APurchaseThatCouldNotBeSavedStaysOwedUntilTheNextSave) {
    const auto data = driver->session.DataPath();
    const auto moved = folder.Path() / "moved";
    Buy(kFiftyDiamonds);
    // The disk goes away after the store has taken the money, and before the game hears of it.
    driver->session.host.store.delivered.Subscribe(GetEngine().Root(), [&] {
        // A regular file in the folder's place makes writes beneath that path fail, whereas a
        // missing folder could simply be created again.
        std::filesystem::rename(data, moved);
        std::ofstream(data) << "a file where the folder was";
    });
    Wait(1);
    ASSERT_EQ(Diamonds(), 470);
    // The diamonds are in memory but not on disk, so the store must go on owing them; otherwise a
    // crash now would lose what was paid for.
    EXPECT_EQ(driver->session.host.store.OwedCount(), 1);
    // The file has to go first, since a folder cannot be renamed onto a regular file.
    std::filesystem::remove(data);
    std::filesystem::rename(moved, data);
    Storage().Save();
    EXPECT_EQ(driver->session.host.store.OwedCount(), 0);
    Crash();
    EXPECT_EQ(Diamonds(), 470);
}

// Whatever a purchase or an advert grants is written as it is granted, in one save: a crash just after keeps it, and
// pays it once.
TEST_F(PurchasesTest, APurchaseOrAnAdvertsRewardOutlastsACrashJustAfterIt) {
    const struct {
        const char* what;
        const char* page;   // where it is bought
        const char* grant;  // the taps that buy it, until it is granted
        const char* kept;   // what the next start finds
        bool isBox;
        const char* passTask = "";
    } rows[] = {
        {"a box for diamonds", "tap ShopEntry \n until page Shop", "tap com.tarnwick.box.300/Buy",
         "expect DIAMOND_BALANCE/Amount == 120", true},
        {"coins for diamonds", "tap ShopEntry \n until page Shop", "tap com.tarnwick.timecoin.100/Buy",
         "expect DIAMOND_BALANCE/Amount == 320 \n expect COIN_BALANCE/Amount > 60000", false},
        {"a manager card for town coins", "tap ShopEntry \n until page Shop \n tap TownTab",
         "tap com.smalltown.manager.0/Buy \n until text \"Purchase complete\"",
         "expect SMALL_TOWN_BALANCE/Amount == 1200 \n expect SHOP_DATA/BuyManagerTypes/length == 1", false},
        {"diamonds for money", "tap ShopEntry \n until page Shop",
         "tap com.tarnwick.diamond.0.99/Buy \n until DIAMOND_BALANCE/Amount == 470 1",
         "expect DIAMOND_BALANCE/Amount == 470", false, "cost_money"},
        {"diamonds for an advert", "tap ShopEntry \n until page Shop",
         "tap com.tarnwick.diamond.0/WatchAdvert \n until DIAMOND_BALANCE/Amount == 430 1",
         "expect DIAMOND_BALANCE/Amount == 430 \n expect ES3_CACHE_RV_COUNT == 1 \n "
         "expect SHOP_DATA/ShopStates/com.tarnwick.diamond.0/CanPurchaseCountDown > 590",
         false},
        {"a box for an advert", "tap ShopEntry \n until page Shop",
         "tap com.tarnwick.box.0/WatchAdvert \n until SHOP_DATA/WatchBoxAdCount == 1 1",
         "expect SHOP_DATA/WatchBoxAdCount == 1 \n expect ES3_CACHE_RV_COUNT == 1", true},
        {"the boost's advert", "tap Boost \n until page MoneyUp",
         "tap WatchAdvert \n until MONEY_UP_DATA/HasWatchedAd == 1 1",
         "expect MONEY_UP_DATA/HasWatchedAd == 1 \n expect MONEY_UP_DATA/CountDown > 1100", false},
        {"a speed-up for an advert, whose page closes", "tap SpeedUpEntry \n until page SpeedUp",
         "tap WatchAdvert \n until page Menu", "expect SPEED_UP_DATA/CountDown > 100", false},
    };
    // Each row starts from the same save, so the table can state whole balances: 420 less 300 is
    // 120 for the box, and 420 plus 10 is 430 for the advert.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        StartFrom(TestSave("shopper"));
        Run(row.page);
        // One write, after everything that the grant counts towards the pass.
        std::vector<std::string> steps;
        // Subscribed once the page is reached, so that saves made on the way there are not
        // counted.
        Storage().saved.Subscribe(GetEngine().Root(), [&steps] { steps.emplace_back("write"); });
        GetChannels().passTaskIncrSE.Subscribe(GetEngine().Root(),
                                               [&steps](const TaskIncrSEArg& task) { steps.push_back(task.TaskType); });
        Run(row.grant);
        EXPECT_EQ(std::ranges::count(steps, "write"), 1);
        EXPECT_THAT(steps, testing::Contains(row.passTask).Times(*row.passTask ? 1 : 0));
        // Ending on the write means that a pass task was counted before it and so is part of the
        // same save.
        EXPECT_EQ(steps.back(), "write");
        Run("crash \n until started \n wait 1");
        Run(row.kept);
        EXPECT_EQ(driver->session.host.store.OwedCount(), 0);
        if (!row.isBox) continue;
        // The box is offered again, and once.
        Run("until page BoxReward");
        // The cap of 20 turns a page that never closes into a failure at the next step instead of
        // an endless loop.
        for (int items = 0; items < 20 && Run("ui").At("page").AsString() == "BoxReward"; ++items) {
            Run("wait 1.2 \n tap Continue");
        }
        Run("until page Menu \n restart \n until page Menu \n wait 2 \n expect page Menu");
    }
}

TEST_F(PurchasesTest, RestoreBringsBackOnlyWhatWasBoughtForGood) {
    for (const char* id : {"com.marketexpert.4.99", kFiftyDiamonds}) {
        Buy(id);
        // Lets one purchase finish before the next, as a request made while another is open is
        // refused.
        Wait(0.2);
    }
    // Clearing the flag by hand imitates a lost record, so that its return must come from the
    // restore. The diamonds must stay at 420 plus 50 and not be paid twice.
    Storage().GameData->IsMarketExpertPurchased = false;
    Rule<IAPSo>().RestorePurchases();
    Run("until text \"have been restored\"");
    EXPECT_TRUE(Storage().GameData->IsMarketExpertPurchased);
    EXPECT_FALSE(Storage().GameData->IsVip);
    EXPECT_EQ(Diamonds(), 470);
}

}  // namespace
}  // namespace merrodale
