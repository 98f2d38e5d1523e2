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
    Task<bool> Buy(const std::string& productId) { return Rule<ShopSo>().OnBuyProduct(productId); }
    void Crash() { Run("crash \n until started \n wait 1"); }
};

TEST_F(PurchasesTest, ACrashOnAnyFrameOfAPurchaseGivesExactlyWhatWasPaidFor) {
    for (int frames = 0; frames < 5; ++frames) {
        SCOPED_TRACE(frames);
        const double before = Diamonds();
        Buy(kFiftyDiamonds);
        for (int frame = 0; frame < frames; ++frame) {
            driver->session.Step();
        }
        Crash();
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
        EXPECT_EQ(ManagerOf(MANAGER_TYPE::MANAGER_CLIP_2).SummonCardCount, 0) << "the factory's own are not its";
        EXPECT_EQ(HireCards(), 0);
        EXPECT_EQ(Storage().GameData->HeldWestWorldPackages.size(), frames + 1);
        EXPECT_EQ(driver->session.host.store.OwedCount(), 0);
        Run("expect page Menu");
    }
}

TEST_F(PurchasesTest, AnOldDeliveryDoesNotAnswerTheRequestInFlight) {
    Run("host store hold");
    const Task<bool> vip = Buy("com.vip.19.99");
    const Task<bool> second = Buy(kFiftyDiamonds);
    EXPECT_FALSE(second.GetResult());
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
        std::filesystem::rename(data, moved);
        std::ofstream(data) << "a file where the folder was";
    });
    Wait(1);
    ASSERT_EQ(Diamonds(), 470);
    EXPECT_EQ(driver->session.host.store.OwedCount(), 1);
    std::filesystem::remove(data);
    std::filesystem::rename(moved, data);
    Storage().Save();
    EXPECT_EQ(driver->session.host.store.OwedCount(), 0);
    Crash();
    EXPECT_EQ(Diamonds(), 470);
}

TEST_F(PurchasesTest, RestoreBringsBackOnlyWhatWasBoughtForGood) {
    for (const char* id : {"com.marketexpert.4.99", kFiftyDiamonds}) {
        Buy(id);
        Wait(0.2);
    }
    Storage().GameData->IsMarketExpertPurchased = false;
    Rule<IAPSo>().RestorePurchases();
    Run("until text \"have been restored\"");
    EXPECT_TRUE(Storage().GameData->IsMarketExpertPurchased);
    EXPECT_FALSE(Storage().GameData->IsVip);
    EXPECT_EQ(Diamonds(), 470);
}

}  // namespace
}  // namespace merrodale
