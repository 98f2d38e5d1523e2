/*
 * Plays the tutorial in a driven game by tapping where the guide's hand points, and checks that it
 * can be broken off, skipped or passed over without shutting the player out. The fixture does the
 * walking: FollowHand answers one step, and FollowToTheMenu repeats it until the menu is free.
 * Tests choose what comes next by clearing entries of GuideSteps, which makes a step pending
 * again, and by setting a chain's flag through Unlock. The sets of steps outlive a relaunch within
 * one test, so the size test can add up two games.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <set>

#include "engine/widgets/layout.h"
#include "engine/widgets/screen.h"
#include "factory/vehicles/vehicle_data.h"
#include "infrastructure/save/training.h"
#include "modes/festival/festival_data.h"
#include "progression/tutorial/factory_cues.h"
#include "progression/tutorial/guide.h"
#include "progression/tutorial/guide_data.h"
#include "progression/tutorial/guide_pointer.h"
#include "progression/tutorial/guide_so.h"
#include "support/game_fixture.h"
#include "ui/pages/game_ui_manager_so.h"

namespace merrodale {
namespace {

using enum GUIDE_STEP;

class TutorialTest : public GameFixture {
protected:
    GuideStep* Shown() { return GetEngine().FindLive<Guide>()->ShownStep(); }
    GuideData& Record() { return *Storage().GuideData; }

    /// Taps where the hand points, or anywhere if there is none.
    void FollowHand() {
        Wait(1.2);
        // A failed ASSERT returns from this helper only, so a caller's loop goes on to its next
        // pass.
        ASSERT_NE(Shown(), nullptr);
        // The step is kept before the tap, since the tap may finish it and bring on the next one.
        const GUIDE_STEP step = Shown()->Step;
        Node& hole = *Shown()->GetNode().Get<GuidePointer>()->hole;
        if (hole.IsActive()) pointed.insert(step);
        Run("expect no-problems");
        seen.insert(step);
        driver->hands.Tap(hole.IsActive() ? ScreenRectOf(hole)->Center()
                                          : GetEngine().Service<Screen>().Bounds().Center());
    }

    /// Follows the hand and closes what it leaves open, until the menu is free.
    void FollowToTheMenu() {
        // Each pass waits half a second and then answers the step on show, closes the open page,
        // or returns. The limit of a hundred passes turns a guide that never ends into a failure
        // instead of a hang.
        for (int taps = 0; taps < 100; ++taps) {
            Wait(0.5);
            if (Shown() != nullptr) {
                FollowHand();
            } else if (Rule<GameUIManagerSo>().Shown()->CurrentShowUIType != UI_TYPE::Menu) {
                Run("tap Close");
            } else {
                ASSERT_FALSE(Rule<GuideSo>().IsLocked);
                return;
            }
        }
        FAIL() << "stuck at " << EnumName(Shown()->Step);
    }

    // Sets all the flags before the one raise, so whatever answers the event finds them together.
    // An empty list only raises the event, which the wait for the wake-up steps makes use of.
    void Unlock(std::initializer_list<bool GuideData::*> flags) {
        for (const auto flag : flags)
            Record().*flag = true;
        GetChannels().menuUpdatedSE.Raise();
    }

    std::set<GUIDE_STEP> seen;
    std::set<GUIDE_STEP> pointed;
};

TEST_F(TutorialTest, ARestartAtAnyStepLeavesAGameThatGoesOn) {
    std::map<GUIDE_STEP, std::filesystem::path> saves;
    Launch();
    std::ifstream script("tests/scenarios/tutorial.play");
    for (std::string line; std::getline(script, line);) {
        Run(line);
        // A step is saved only the first time it is on show, so copy_file below never meets an
        // existing file, which it would refuse to overwrite.
        if (Shown() == nullptr || saves.contains(Shown()->Step)) continue;
        const auto& save = saves[Shown()->Step] = folder.Path() / EnumName(Shown()->Step);
        Storage().Save();
        std::filesystem::copy_file(driver->session.DataPath() / "MERRODALE", save);
    }
    // A script that cannot be opened gives no lines and so no saves, and the loop below would then
    // pass without checking anything.
    ASSERT_TRUE(saves.contains(STEP_MANAGER_2));

    for (const auto& [step, save] : saves) {
        SCOPED_TRACE(EnumName(step));
        Launch({.save = save});
        FollowToTheMenu();
        EXPECT_EQ(Storage().Training->CollectionHireCount, 3);

        // The forklift is the one thing that the factory cannot do without, so it must be within the player's reach.
        if (Storage().VehicleData->At(VEHICLE_TYPE::VEHICLE_A).Quantity > 0) continue;
        // A save without the forklift must first reach the machine guide's flag and follow its
        // steps. If that has bought none, the test waits for 100 coins and buys one from the
        // Machines page.
        Run("until GUIDE_DATA/CanGuideMachine0 == true 120");
        FollowToTheMenu();
        if (Storage().VehicleData->At(VEHICLE_TYPE::VEHICLE_A).Quantity == 0) {
            Run("until COIN_BALANCE/Amount >= 100 400");
            FollowToTheMenu();
            Run("tap Machines \n until page Machine \n tap VehiclesTab \n tap VEHICLE_A/BuyVehicle");
        }
        EXPECT_TRUE(Record().CanShowMenuMain);
    }
}

TEST_F(TutorialTest, ARestartInALaterChainReplaysNothingAndHoldsNothingBack) {
    struct Chain {
        GUIDE_STEP first;
        GUIDE_STEP last;
        bool GuideData::*flag;
        int factory;
        std::string taught;  // the way to what the chain was about to show
    };
    const Chain chains[] = {
        {STEP_REBUILD_0, STEP_REBUILD_7, &GuideData::CanGuideRebuild0, 0, "tap Rebuild \n until page RebuildFactory"},
        {STEP_TIPS_0, STEP_TIPS_2, &GuideData::CanGuideTips, 0, "tap Settings \n until tappable HowToPlay"},
        {STEP_FESTIVAL_0, STEP_FESTIVAL_3, &GuideData::CanGuideFestival0, 1,
         "tap FestivalEntry \n until page FestivalStage"},
        {STEP_FESTIVAL_4, STEP_FESTIVAL_6, &GuideData::CanGuideFestival4, 1,
         "tap FestivalEntry \n until page FestivalStage"},
    };
    for (const Chain& chain : chains) {
        Start(R"({"TRAINING": {"CollectionHireCount": 3}, "GAME_DATA": {"RebuildLevel": )" +
              std::to_string(chain.factory) + "}}");
        Unlock({&GuideData::CanShowMenuMain});
        // Each pass breaks the chain off one step later: the tips, numbered in a row, give three
        // passes with 0, 1 and 2 taps before the restart. All steps of the chain are cleared
        // first, because the pass before went through some of them and its restart must leave none
        // to show.
        for (int stop = ToInt(chain.first); stop <= ToInt(chain.last); ++stop) {
            SCOPED_TRACE(EnumName(static_cast<GUIDE_STEP>(stop)));
            for (int step = ToInt(chain.first); step <= ToInt(chain.last); ++step)
                Record().GuideSteps.Set(static_cast<GUIDE_STEP>(step), false);
            Unlock({chain.flag});
            for (int step = ToInt(chain.first); step < stop; ++step)
                FollowHand();
            ASSERT_NE(Shown(), nullptr);
            ASSERT_EQ(ToInt(Shown()->Step), stop);

            Run("restart \n until page Menu");
            EXPECT_EQ(Shown(), nullptr);
            Run(chain.taught + "\n tap Close \n until page Menu");

            // The last chain in the order of choosing can still begin.
            Record().GuideSteps.Set(STEP_SMALL_TOWN_1, false);
            Unlock({&GuideData::IsCouldShowSmallTown});
            ASSERT_NE(Shown(), nullptr);
            EXPECT_EQ(Shown()->Step, STEP_SMALL_TOWN_1);
            // Finished from code, so that the next pass begins with no step on show.
            Rule<GuideSo>().FinishStep(STEP_SMALL_TOWN_1);
        }
    }
}

TEST_F(TutorialTest, AStepThatTheGameCannotFinishCanBeSkipped) {
    Launch();
    while (Shown()->Step != STEP_PLANTATION_1)
        FollowHand();
    // The coins go only now, as earlier steps may have needed them. With none left the step holds
    // the page: closing it throws until Skip has been tapped.
    Coins() = 0;
    Run("until page Plantation");
    EXPECT_THROW(Run("tap Close"), std::exception);
    Run("until tappable Skip 15 \n tap Skip \n tap Close \n until page Menu");
    EXPECT_FALSE(Rule<GuideSo>().IsLocked);
}

TEST_F(TutorialTest, ChainsThatTeachWhatThePlayerHasDoneArePassedOver) {
    StartFrom(TestSave("second-factory"));
    // Clearing a step makes it pending, though this save is already past what it teaches. The
    // guide must show nothing and mark the step again by itself.
    for (const GUIDE_STEP step : {STEP_PLANTER_0, STEP_MACHINE_BUILD_0, STEP_REBUILD_0}) {
        Record().GuideSteps.Set(step, false);
        Unlock({&GuideData::CanGuideRebuild0});
        EXPECT_EQ(Shown(), nullptr);
        EXPECT_TRUE(Record().IsUnlocked(step));
    }
}

TEST_F(TutorialTest, AStepWaitsUntilTheOfflineEarningsAreCollected) {
    StartFrom(TestSave("second-factory"));
    Wait(2);
    Record().GuideSteps.Set(STEP_ORDER_2, false);
    // After 1000 seconds away the offline page opens first. The cleared step must stay hidden
    // meanwhile and show its text once the earnings are collected.
    Run("restart 1000 \n until page Offline");
    EXPECT_EQ(Shown(), nullptr);
    Run("tap Collect \n until text \"Trucks have come\"");
}

class TutorialAtSize : public TutorialTest, public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(TutorialAtSize, EveryStepFindsItsTargetAndIsAnsweredByATapOnIt) {
    using Data = GuideData;
    const glm::ivec2 size{GetParam().first, GetParam().second};
    Launch({.size = size});
    FollowToTheMenu();
    Unlock(
        {&Data::CanGuideMachine0, &Data::CanGuideMachineClip, &Data::CanGuidePlanter, &Data::CanGuideMachineBagging});
    FollowToTheMenu();
    Unlock({&Data::CanGuideOrder0, &Data::CanGuideOrder2, &Data::CanGuideManager0, &Data::CanGuideMachineBagging2,
            &Data::CanGuideRebuild0, &Data::CanGuideTips});
    FollowToTheMenu();

    // The rest belongs to a later factory.
    Launch({.save = TestSave("offers"), .size = size});
    // Steps seen in the first game are marked as done in this save and the rest are left pending,
    // so that only the rest are played here.
    for (const GUIDE_STEP step : EnumValues<GUIDE_STEP>())
        Record().GuideSteps.Set(step, seen.contains(step));
    Unlock({&Data::CanGuideFestival0});
    FollowToTheMenu();
    Unlock({&Data::CanGuideFestival4});
    FollowToTheMenu();
    // The counter counts passes, each lasting at least the half second that FollowToTheMenu waits.
    // If one of the three steps never comes, the loop ends after 400 passes and the check of seen
    // below reports it.
    for (int seconds = 0; seconds < 400 && !(seen.contains(STEP_WAKE_UP_A_1) && seen.contains(STEP_WAKE_UP_J_1) &&
                                             seen.contains(STEP_WAKE_UP_K_0));
         ++seconds) {
        Unlock({});
        FollowToTheMenu();
    }
    Storage().FestivalData->FestivalOrderCompletedCount = 1;
    Unlock({&Data::IsCouldShowSmallTown});
    FollowHand();

    // This works both ways: a step up to STEP_SMALL_TOWN_1 must have been seen, and a later one
    // must not.
    for (const GUIDE_STEP step : EnumValues<GUIDE_STEP>())
        EXPECT_EQ(seen.contains(step), step <= STEP_SMALL_TOWN_1) << EnumName(step);
    // Exactly one of the two must hold: a cue with a target has been pointed at, and a cue without
    // one has not.
    for (const GuideCue& cue : FactoryCues(driver->session.GetGame().GetRules()))
        EXPECT_NE(pointed.contains(cue.step), cue.target.IsNothing()) << EnumName(cue.step);
}

INSTANTIATE_TEST_SUITE_P(Windows, TutorialAtSize,
                         testing::Values(std::pair(540, 960), std::pair(432, 1040), std::pair(1280, 720)));

}  // namespace
}  // namespace merrodale
