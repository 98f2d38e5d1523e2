/*
 * Checks that a granted box is neither lost nor paid twice when the player leaves before taking
 * it. Each row first plays a control that takes the box at once, then starts again from the same
 * save for each way of leaving and compares what is held at the end. The held package tests follow
 * a West World package that is delivered at home and granted on the next visit. Scripts drive the
 * game, and the holdings are read from its live storage, so a script must reach its page before a
 * reading counts.
 */
#include <functional>
#include <map>

#include "commerce/rewards/reward_send_so.h"
#include "engine/core/format.h"
#include "infrastructure/common_type/product_ids.h"
#include "infrastructure/save/game_data.h"
#include "modes/festival/festival_data.h"
#include "modes/small_town/small_town_data.h"
#include "progression/managers/manager_data.h"
#include "support/game_fixture.h"

namespace merrodale {
namespace {

using namespace CommonType;

/// What the player holds that a box can give: the balances, and every card and clip by name.
using Holdings = std::map<std::string, double>;

/// One kind of box, as it is granted on its map.
struct Kind {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    const char* save;
    bool inWestWorld;
    // The page whose Continue button, once tappable, tells that an item is up.
    const char* page;
    // Must leave the box still to be taken, since Play goes on from there either to take it or to
    // leave.
    std::function<void(playtest::Driver&)> grant;
};

/// How the player leaves its page, and when.
struct Leaving {
    const char* how;  // a script
    bool withItemUp;  // or half a second after the grant
};

// Each call of Play starts from the row's save and sets home and before anew, so they mean
// something only after a Play.
class BoxesKeptTest : public GameFixture, public testing::WithParamInterface<Kind> {
protected:
    Holdings Held() {
        Holdings held{{"diamonds", Diamonds()},
                      {"coins", Coins()},
                      {"hire cards", HireCards()},
                      {"town coins", Storage().SmallTownBalance->Amount},
                      {"cake", Storage().WeedCakeBalance->Amount},
                      {"wine", Storage().WeedWineBalance->Amount}};
        for (const auto& [type, manager] : Storage().ManagerData->ManagerStates) {
            // Counts of 0 are left out: the maps are compared key by key, and a manager with no
            // cards should equal one that isn't listed.
            if (manager->SummonCardCount != 0) held[EnumName(type)] = manager->SummonCardCount;
        }
        for (const auto& [type, administrator] : Storage().SmallTownData->AdministratorStates) {
            if (administrator->SummonCardCount != 0) held[EnumName(type)] = administrator->SummonCardCount;
        }
        for (const auto& [type, slots] : Storage().FestivalData->Chips) {
            for (const auto& [slot, count] : slots) {
                held[Format("{0} clip {1}", type, slot)] = count;
            }
        }
        return held;
    }

    /// Taps through every box page that comes.
    void TakeTheBoxes() {
        // Gives a box page time to open. Any other page ends the loop, so the call is harmless
        // when no box is waiting.
        Wait(1.2);
        // The limit turns a box that keeps coming back into a failure instead of an endless loop.
        for (int items = 0; items < 30; ++items, Wait(1.2)) {
            const std::string page = Run("ui").At("page").AsString();
            if (page != "BoxReward" && page != "WestWorldBoxReward" && page != "PackageBoxReward") return;
            Run("until tappable " + page + "/Continue \n tap " + page + "/Continue");
        }
        FAIL() << "the boxes never ended";
    }

    /// Gives what the player holds there before the box.
    Holdings StartOnItsMap(const Kind& kind) {
        StartFrom(TestSave(kind.save));
        // Read before the crossing, so that for a West World box it still holds the factory's
        // figures.
        home = Held();
        if (kind.inWestWorld) Run("tap WestWorldEntry \n until tappable Join \n tap Join \n until page WestWorldMenu");
        return Held();
    }

    /// The box is granted, and the grant reaches the file as its own save point takes it there; then the player leaves
    /// its page, or takes it at once. Gives what the factory holds after the next start and, for a box of Daru Direv,
    /// what Daru Direv holds after the visit that follows.
    std::pair<Holdings, Holdings> Play(const Kind& kind, const std::optional<Leaving>& leaving) {
        before = StartOnItsMap(kind);
        kind.grant(*driver);
        // Puts the grant in the file before the player leaves, so that each way of leaving starts
        // from the same saved state.
        Storage().Save();
        if (leaving) {
            if (leaving->withItemUp) {
                Run(Format("until tappable {0}/Continue", kind.page));
            } else {
                Wait(0.5);
            }
            Run(leaving->how);
            Run("until started \n wait 1");
        } else {
            TakeTheBoxes();
            // The control restarts too, so that both sides are read after a fresh start and differ
            // only in when the box was taken.
            Run("restart \n until started \n wait 1");
        }
        // Pays a factory box that was left behind; in the control it has already been taken. A
        // West World box is not collected here, as it belongs to the other map.
        if (!kind.inWestWorld) TakeTheBoxes();
        const Holdings factory = Held();
        // The empty second half is the same in each run of a factory box, so whole pairs can be
        // compared.
        if (!kind.inWestWorld) return {factory, {}};
        // Expecting Menu also checks that the waiting West World box doesn't open its page in the
        // factory.
        Run("expect page Menu \n tap WestWorldEntry \n until tappable Join \n tap Join");
        TakeTheBoxes();
        return {factory, Held()};
    }

    Holdings home;    // the factory's at the start
    Holdings before;  // those of the box's map, just before it
};

// Equality with the control rules out a lost box as well as a second payment. It relies on a box
// giving the same contents each time it is played from the same save.
TEST_P(BoxesKeptTest, LeftOnItsPageItIsPaidWholeAndOnceAtTheNextStart) {
    const Kind& kind = GetParam();
    const auto control = Play(kind, std::nullopt);
    if (kind.inWestWorld) {
        EXPECT_EQ(control.first, home) << "the factory's records are not Daru Direv's";
        EXPECT_NE(control.second, before);
    } else {
        // Without this a grant that gives nothing would pass, since the control and each leaving
        // would then agree.
        EXPECT_NE(control.first, before);
    }
    // Three ways of leaving, each at two moments. A pause before the crash lets the game react to
    // being put aside, while a bare crash gives it no such chance.
    const Leaving leavings[] = {
        {"restart", false},       {"restart", true}, {"pause \n crash", false},
        {"pause \n crash", true}, {"crash", false},  {"crash", true},
    };
    for (const Leaving& leaving : leavings) {
        SCOPED_TRACE(Format("{0}, {1}", leaving.how, leaving.withItemUp ? "with an item up" : "after 0.5 s"));
        EXPECT_EQ(Play(kind, leaving), control);
    }
}

class HeldPackageTest : public GameFixture {};

// Two crashes divide the story: one after the delivery at home, one after the grant in West World.
// What is read after each has come back from the file.
TEST_F(HeldPackageTest, ADaruDirevPackageDeliveredAtHomeIsGrantedThereOnceAtTheNextVisit) {
    StartFrom(TestSave("second-factory"));
    const double cards = Storage().ManagerData->At(MANAGER_TYPE::MANAGER_CLIP_2).SummonCardCount;
    Run("host deliver com.westworldpackage.2.99 \n until text \"next visit\" \n crash \n until started");
    // The factory's own cards stay as they were; the delivery only adds an entry to the held
    // packages.
    EXPECT_EQ(Storage().ManagerData->At(MANAGER_TYPE::MANAGER_CLIP_2).SummonCardCount, cards);
    EXPECT_EQ(HireCards(), 30);
    EXPECT_EQ(Storage().GameData->HeldWestWorldPackages.size(), 1u);

    // Granted on its page there; a crash just after it grants nothing again.
    Run("tap WestWorldEntry \n until tappable Join \n tap Join \n until tappable PackageRewardGet/Continue \n crash");
    Run("until started \n expect page Menu \n tap WestWorldEntry \n until tappable Join \n tap Join");
    // The second visit goes on to the box and not through the grant again. The exact counts below
    // would be exceeded if the package were granted twice.
    Run("until page PackageBoxReward \n expect no-problems");
    EXPECT_EQ(Storage().ManagerData->At(MANAGER_TYPE::MANAGER_CLIP_2).SummonCardCount, 8);
    EXPECT_EQ(HireCards(), 100);
    EXPECT_TRUE(Storage().GameData->HeldWestWorldPackages.empty());
    // The package's box has not been taken yet, so it still waits.
    EXPECT_EQ(std::ranges::count_if(Storage().GameData->WaitingBoxes, &WaitingBox::IsWestWorld), 1);
}

// The second package arrives while the page of the first is up, so the two grants overlap.
TEST_F(HeldPackageTest, OneHeldAndOneBoughtThereAreEachGrantedOnce) {
    StartFrom(TestSave("second-factory"));
    Run("host deliver com.westworldpackage.2.99 \n until text \"next visit\" \n until tappable Notice/Confirm");
    int granted = 0;
    // Subscribed after the delivery at home and before the visit, so it counts the held package
    // when it is granted there and then the one bought there.
    Rule<RewardSendSo>().packageGranted.Subscribe(GetEngine().Root(), [&](const std::string&) { ++granted; });
    Run("tap Notice/Confirm \n until tappable WestWorldEntry \n tap WestWorldEntry \n until tappable Join \n tap Join");
    Run("until page PackageRewardGet \n host deliver com.westworldpackage.2.99");
    // The pages to tap through aren't fixed, so it continues past whichever comes until the menu
    // shows. The limit prevents an endless loop, and the expectation after it fails if the menu
    // was never reached.
    for (int taps = 0; taps < 20; ++taps) {
        Wait(1.5);
        const std::string page = Run("ui").At("page").AsString();
        if (page == "WestWorldMenu") break;
        Run("until tappable " + page + "/Continue \n tap " + page + "/Continue");
    }
    Run("expect page WestWorldMenu");
    EXPECT_EQ(granted, 2);
    // A lower bound of 8 for each package, because the boxes opened on the way can give cards too.
    EXPECT_GE(Storage().ManagerData->At(MANAGER_TYPE::MANAGER_CLIP_2).SummonCardCount, 2 * 8);
    EXPECT_TRUE(Storage().GameData->HeldWestWorldPackages.empty());
    // Both deliveries must also be settled with the store, or it would still owe them.
    EXPECT_EQ(driver->session.host.store.OwedCount(), 0);
}

// Calls the reward rule directly, for boxes that need no purchase or page to be granted.
void Grant(playtest::Driver& driver, const std::string& rewardId) {
    driver.session.GetGame().GetRules().Get<RewardSendSo>().OnSendReward(rewardId);
}

// The rows reach a box by different routes: a tap in the shop, a delivery from the store, or a
// direct call of the reward rule. The last argument names each test after its row.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, BoxesKeptTest,
    testing::Values(Kind{"ShopSuperBox", "shopper", false, "BoxReward",
                         [](playtest::Driver& game) {
                             game.Run("tap ShopEntry \n until page Shop \n tap com.tarnwick.box.300/Buy");
                         }},
                    Kind{"MaterialOffer", "shopper", false, "BoxReward",
                         [](playtest::Driver& game) {
                             // A delivery is not over when it is sent, so the row waits for the
                             // page before Play saves.
                             game.Run("host deliver com.materialoffer.6.99 \n until page BoxReward");
                         }},
                    Kind{"FreeBox", "shopper", false, "BoxReward",
                         [](playtest::Driver& game) { Grant(game, REWARD_BOX_ID_NORMAL); }},
                    Kind{"PremiumBox", "shopper", false, "BoxReward",
                         [](playtest::Driver& game) { Grant(game, REWARD_BOX_ID_PREMIUM); }},
                    Kind{"CarnivalBox", "shopper", false, "BoxReward",
                         [](playtest::Driver& game) { Grant(game, REWARD_BOX_ID_CARNIVAL); }},
                    Kind{"TwoHeroBoxes", "shopper", false, "BoxReward",
                         [](playtest::Driver& game) {
                             // Called in full because the Grant helper passes a reward id alone.
                             game.session.GetGame().GetRules().Get<RewardSendSo>().OnSendReward(
                                 "pass_reward_high_28", REWARD_BOX_ID_SUPER_BOX, 1);
                         }},
                    Kind{"AdministratorBox", "shopper", false, "BoxReward",
                         [](playtest::Driver& game) { Grant(game, REWARD_BOX_ID_ADMINISTRATOR); }},
                    Kind{"BlueprintBox", "shopper", false, "BoxReward",
                         [](playtest::Driver& game) { Grant(game, REWARD_BOX_ID_BLUEPRINT); }},
                    Kind{"DaruDirevBox", "second-factory", true, "WestWorldBoxReward",
                         [](playtest::Driver& game) { Grant(game, REWARD_BOX_ID_PREMIUM); }},
                    Kind{"DaruDirevPackage", "second-factory", true, "PackageBoxReward",
                         [](playtest::Driver& game) {
                             Grant(game, "com.westworldpackage.2.99");
                             // The package first shows its own page. Tapping through it brings up
                             // the box, which is what the player then leaves.
                             game.Run("until tappable PackageRewardGet/Continue \n tap PackageRewardGet/Continue");
                         }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace merrodale
