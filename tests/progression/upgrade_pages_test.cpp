/*
 * Opens the machine, vehicle and field pages by scripted taps and checks that their texts, buttons
 * and purchases agree with the saved state. A test starts from a small save, written as members
 * without the outer braces, and then compares the page with Storage. Where a test writes the coins
 * to Storage itself, no purchase has announced the change, so it has to raise the balance event by
 * hand.
 */
#include "engine/widgets/button.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "factory/machines/machine_data.h"
#include "progression/managers/manager_data.h"
#include "progression/tutorial/guide_data.h"
#include "progression/upgrades/machine_level_up.h"
#include "support/game_fixture.h"

namespace merrodale {

namespace {

using enum MACHINE_TYPE;

class UpgradePagesTest : public GameFixture {
protected:
    MachineStateObject& State(MACHINE_TYPE type) { return Storage().MachineData->At(type); }
    // Dereferences the live sheet, so the MachineLevelUp page must be open when this is called.
    MachineLevelUp& Sheet() { return *GetEngine().FindLive<MachineLevelUp>(); }
    // A button counts as refused when it has not become tappable before the short limit of 0.5
    // runs out, at which Run throws.
    void ExpectRefused(const std::string& button) {
        EXPECT_THROW(Run("until tappable " + button + " 0.5"), std::exception) << button;
    }
};

TEST_F(UpgradePagesTest, TheSharedSheetShowsOnlyWhatHoldsForItsPresentMachine) {
    StartWith(R"("MACHINE_DATA": {"MachineStates": {"0": {"IsBuilt": true, "Level": 1000, "SpeedLevel": 24},
                                                    "2": {"IsBuilt": true, "Level": 24}}})");
    OpenFromMenu("CLIP_1", "MachineLevelUp");
    Run("expect text \"raise Otis to level 1\" \n expect text \"Every income bonus earned\"");
    EXPECT_FLOAT_EQ(Sheet().imageProgressLevelUp->value, 0.99f);
    EXPECT_FALSE(Sheet().pagePrev->IsInteractable());

    // The save has no entry for machine 1, so Next leads from machine 0 to machine 2. None of the
    // first machine's texts may be left on the sheet.
    Run("tap NextMachine \n until text \"Bagger 1\" \n expect no-text \"To unlock\" \n expect no-text \"Lv 1000\"");
    Run("expect text \"Next income bonus\" \n expect no-text \"Every income bonus\"");
    EXPECT_TRUE(Sheet().textLevelRight->GetNode().IsActive());
    // Level 24 of the 25 that the next bonus needs fills the bar to 0.96.
    EXPECT_FLOAT_EQ(Sheet().imageProgressLevelUp->value, 24.0f / 25);
    EXPECT_FALSE(Sheet().pageNext->IsInteractable());
}

TEST_F(UpgradePagesTest, AHeldSpeedButtonStopsAtAnEvolutionWhichNeedsTheManager) {
    StartWith(
        R"("COIN_BALANCE": {"Amount": 1e12}, "MACHINE_DATA": {"MachineStates": {"0": {"IsBuilt": true, "SpeedLevel": 45}}})");
    Storage().ManagerData->At(MANAGER_TYPE::MANAGER_CLIP_1).Level = 3;
    OpenFromMenu("CLIP_1", "MachineLevelUp");
    Run("hold SpeedLevelUp 3");
    // Called directly, past the button, so the method itself must refuse: the hold has raised the
    // speed from 45 to 49, and with the manager at level 3 it stays there.
    Sheet().OnEvolve();
    EXPECT_EQ(State(CLIP_1).SpeedLevel, 49);

    Storage().ManagerData->At(MANAGER_TYPE::MANAGER_CLIP_1).Level = 4;
    Run("until tappable Evolve 2 \n tap Evolve");
    // The tap has led from 49 to 50, and a second call must not go any further.
    Sheet().OnEvolve();
    EXPECT_EQ(State(CLIP_1).SpeedLevel, 50);
}

TEST_F(UpgradePagesTest, OnlyTheSecondBaggersLevel25ArmsTheSpecialOfferWhichWaitsForTheClose) {
    StartWith(R"("COIN_BALANCE": {"Amount": 1e9},
                 "MACHINE_DATA": {"MachineStates": {"2": {"IsBuilt": true, "Level": 24}, "3": {"IsBuilt": true, "Level": 24}}})");
    OpenFromMenu("BAGGING_1", "MachineLevelUp");
    // Both baggers go from level 24 to 25. The first must leave the end stamp at 0, so that the
    // stamp read below can only come from the second.
    Run("tap LevelUp \n expect SPECIAL_OFFER_DATA/ActivityEndTimestamp == 0 \n tap NextMachine \n until text \"Bagger "
        "2\" \n tap LevelUp");
    // 43200 seconds are twelve hours. The comparison is exact to the second, so no wait may come
    // between the tap and this line.
    EXPECT_EQ(Run("get SPECIAL_OFFER_DATA/ActivityEndTimestamp").AsInt(), driver->session.clock.Now() + 43200);
    Run("wait 1 \n expect page MachineLevelUp \n tap Close \n until page SpecialOffer");
}

TEST_F(UpgradePagesTest, ButtonsFollowTheBalanceAndAShortOneBuysNothing) {
    StartWith(R"("COIN_BALANCE": {"Amount": 0})");
    OpenFromMenu("Machines", "Machine");
    ExpectRefused("BAGGING_1/Build");
    Run("tap VehiclesTab");
    ExpectRefused("VEHICLE_A/BuyVehicle");
    Run("tap Close \n until page Menu");
    OpenFromMenu("Fields", "Plantation");
    for (const char* button : {"HirePicker", "TrainPicker", "UpgradeTool", "HirePlanter", "TrainPlanter"})
        ExpectRefused(button);

    Coins() = 1e4;
    GetChannels().balanceUpdatedSE.Raise();
    Run("tap TrainPlanter \n expect TRAINING/PlantationIncomeLevel == 2 \n expect text \"Lv 2\"");
}

TEST_F(UpgradePagesTest, AnEmptySiteOffersItsMachineAndThenItsUpgrades) {
    StartWith(R"("COIN_BALANCE": {"Amount": 1000})");
    OpenFromMenu("BAGGING_1", "MachineLevelUp");
    // Building takes all of the 1000 coins, so the balance must be exactly 0. The dashes belong to
    // the empty site and must go once the machine stands.
    Run("expect text \"---\" \n tap Build \n expect COIN_BALANCE/Amount == 0 \n expect text \"Level up\" \n expect "
        "no-text \"---\"");
}

TEST_F(UpgradePagesTest, AVehiclesSubTypeScrollsToItsCardOnce) {
    StartWith();
    // The sub type opens the list at the card asked for, which leaves the forklifts out of view.
    // Opened from the menu afterwards, the list must show the forklifts again, so the request may
    // not outlast its page.
    Run("open Machine MACHINE_TAB_VEHICLE_J \n wait 3 \n expect text \"Order Runner\" \n expect no-text \"Field "
        "Forklifts\"");
    Run("tap Close \n until page Menu \n tap Machines \n wait 3 \n expect text \"Field Forklifts\"");
}

TEST_F(UpgradePagesTest, OnlyThePlantersWaitForTheTutorial) {
    StartWith();
    // With this flag cleared the page must hide the planters' offer alone: a picker can still be
    // hired, which brings the count to 1.
    Storage().GuideData->CanGuidePlanter = false;
    OpenFromMenu("Fields", "Plantation");
    Run("expect no-text \"Hire a planter\" \n tap HirePicker \n expect TRAINING/CollectionHireCount == 1");
}

}  // namespace

}  // namespace merrodale
