/*
 * Checks what the main menu and the pages behind it show and pay for a given save. StartWith seeds
 * the records, Run plays scripted taps and waits, and widgets and balances are then read directly.
 * State written straight into storage is announced by hand through a channel before the menu is
 * checked.
 */
#include "factory/income/offline_so.h"
#include "factory/machines/machine_data.h"
#include "progression/hud/menu.h"
#include "progression/managers/manager_data.h"
#include "support/game_fixture.h"

namespace merrodale {

namespace {

using HudTest = GameFixture;

TEST_F(HudTest, EntriesAppearAndDotsLightWithoutThePageBeingReopened) {
    StartWith(R"("COIN_BALANCE": {"Amount": 159})");
    const Menu& menu = *GetEngine().FindLive<Menu>();
    EXPECT_FALSE(menu.objOrder->IsActive() || menu.objFestival->IsActive() || menu.objPassSystem->IsActive() ||
                 menu.objSmallTown->IsActive());
    EXPECT_FALSE(menu.objMachineRedPoint->IsActive() || menu.objManagerRedPoint->IsActive() ||
                 menu.objRebuildFactoryRedPoint->IsActive());

    Coins() = 1999999e3;
    Storage().ManagerData->At(MANAGER_TYPE::MANAGER_SUPER_2).SummonCardCount = 1;
    GetChannels().balanceUpdatedSE.Raise();
    EXPECT_TRUE(menu.objMachineRedPoint->IsActive() && menu.objManagerRedPoint->IsActive() &&
                menu.objRebuildFactoryRedPoint->IsActive());
    // 1,999,999,000 coins are 1.999999B, so the expected 1.9B means that digits are cut off;
    // rounding would give 2.0B.
    Run("expect text \"1.9B\"");

    Storage().MachineData->At(MACHINE_TYPE::BAGGING_1).IsBuilt = true;
    GetChannels().menuUpdatedSE.Raise();
    EXPECT_TRUE(menu.objOrder->IsActive());
}

TEST_F(HudTest, TheShopShortcutsWorkOnlyOnTheMenu) {
    StartWith();
    OpenFromMenu("Statistics", "DataCenter");
    EXPECT_THROW(Run("until tappable DiamondCounter 0.5"), std::exception);
    Run("tap BuildCardCounter \n until text \"Building cards pay\" \n until tappable Confirm \n tap Confirm \n until "
        "tappable DataCenter/Close \n tap DataCenter/Close \n until page Menu");
    OpenFromMenu("DiamondCounter", "Shop");
}

TEST_F(HudTest, OfflineEarningsArePaidOnceAtTheChosenMultiple) {
    StartWith(R"("DIAMOND_BALANCE": {"Amount": 39})");
    // The first pair spells out its type, which fixes the element type for the braced ones after
    // it.
    for (const auto& [button, multiple] : {std::pair("Collect", 1), {"Double", 2}, {"Triple", 3}}) {
        Run("restart 600 \n until page Offline");
        const double expected = Coins() + multiple * Rule<OfflineSo>().GetOfflineReward();
        Run(Format("tap {0} \n until page Menu", button));
        EXPECT_DOUBLE_EQ(Coins(), expected) << button;
    }
    // The loop has brought 39 diamonds down to 19, and with those Triple leads to the shop instead
    // of paying. Closing the shop returns to the offline page with nothing paid or spent.
    Run("restart 600 \n until page Offline");
    const double before = Coins();
    Run("tap Triple \n until page Shop \n tap Shop/Close \n until page Offline");
    EXPECT_EQ(Coins(), before);
    EXPECT_EQ(Diamonds(), 19);
}

TEST_F(HudTest, StatisticsAddUpMachinesThatWorkSideBySide) {
    StartWith(R"("TRAINING": {"PlantationHireCount": 3}, "MACHINE_DATA": {"MachineStates": {"1": {"IsBuilt": true}}})");
    OpenFromMenu("Statistics", "DataCenter");
    // The times are 20 s shared by one, two and three: 20, 10 and 6.67, shown as 6.7.
    Run("expect text \"20s per\" \n expect text \"10s per\" \n expect text \"6.7s per\" \n expect text \"---/min\"");
}

}  // namespace

}  // namespace merrodale
