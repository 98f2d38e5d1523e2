/*
 * Checks that the scenery of the festival site follows the stored stage and the accepted order.
 * Tests change the data, let the scene run for a moment and then read which nodes are in view.
 * Node lists are compared as strings of indexes, so one expectation covers both the nodes that
 * show and those that must stay hidden. The later tests repeat this across a change of scene and
 * with a model file that arrives late.
 */
#include "engine/core/build_info.h"
#include "engine/widgets/text.h"
#include "infrastructure/flow/scene_persistence.h"
#include "modes/festival/festival_fixture.h"
#include "modes/festival/site/zone_festival_manager.h"
#include "modes/festival/site/zone_festival_world_map.h"

namespace merrodale {
namespace {

using enum FESTIVAL_ORDER_TYPE;
using enum FESTIVAL_STAGE;

/// The digits of the nodes that are in view: "013".
std::string Shown(const std::vector<Node*>& nodes) {
    std::string shown;
    for (std::size_t index = 0; index < nodes.size(); ++index) {
        // A node under a hidden parent counts as hidden too. The digits can be told apart only for
        // lists of up to ten nodes.
        if (nodes[index]->IsActiveInHierarchy()) shown += std::to_string(index);
    }
    return shown;
}

class FestivalSite : public FestivalFixture {
protected:
    ZoneFestivalManager& Manager() { return InScene<ZoneFestivalManager>(); }
    ZoneFestivalWorldMap& Map() { return *Manager().GetNode().Get<ZoneFestivalWorldMap>(); }
    // The children of a piece are its building steps, and the digit of the one in view is the step
    // reached.
    std::string PieceStep(const std::string& key) { return Shown(Map().processParent->Require(key).Children()); }
    // Runs a little over a second, so that the scene can take up a change in the data.
    void Tick() { Wait(1.2); }
};

TEST_F(FestivalSite, ItCannotBeOpenedBeforeTheFirstRebuild) {
    StartWith();
    Run("tap FestivalSite \n wait 1 \n expect page Menu");
    // The tap must not have started the site either, so the stage is still the first.
    EXPECT_EQ(Data().FestivalStageStateObject->stage, STAGE_0);
}

TEST_F(FestivalSite, TheSceneryTheSignAndTheRedDotFollowTheStage) {
    StartAt(STAGE_1);
    struct Case {
        FESTIVAL_STAGE stage;
        double stock;
        int secondsLeft;
        std::string objects;
        std::string sign;
        bool tip;
    };
    // The seconds left are added to the current time to get the end of the step, so -500 means it
    // ended earlier and can be completed. With 985 seconds left the sign reads 45%, which fits a
    // step of 1800. The red dot needs the full amount: 19 of 20 gives none, 20 of 20 does.
    for (const Case& c :
         {Case{STAGE_1, 19, 0, "0", "<color=#EA0048>19</color>/20", false}, Case{STAGE_1, 20, 0, "0", " 20/20", true},
          Case{STAGE_1_BUILD, 0, 985, "01", "BUILDING....\r\n45%", false},
          Case{STAGE_2, 20, 0, "012", "20</color>/35", false}, Case{STAGE_2_BUILD, 0, -500, "0123", "COMPLETE", true},
          Case{STAGE_DONE, 0, 0, "4", "", true}}) {
        *Data().FestivalStageStateObject = {c.stage, Rule<Clock>().Now() + c.secondsLeft, c.secondsLeft};
        SetStock({c.stock});
        Tick();
        EXPECT_EQ(Shown(Map().stageObject), c.objects);
        EXPECT_EQ(Map().buildObject->IsActive(), !c.sign.empty());
        EXPECT_THAT(Map().buildSliderText->GetText(), testing::HasSubstr(c.sign));
        EXPECT_EQ(GetEngine().Root().Require("FestivalEntry/RedDot").IsActive(), c.tip) << c.sign;
    }
}

TEST_F(FestivalSite, EveryKindGrowsInFiveStepsAndEndsWithDancers) {
    StartAt(STAGE_DONE);
    EXPECT_EQ(Shown(Map().carpets->Children()), "0");
    for (const auto type : FestivalSo::PlayableTypes()) {
        const std::string kind = std::to_string(ToInt(type));
        const Order order = Offer(type);
        Orders().AcceptOrder(order);
        // The step equals the number of finished stages: at step 0 the order is merely accepted,
        // at step 4 all four stages are done.
        for (int step = 0; step <= 4; ++step) {
            if (step > 0) FinishStages(*order, step - 1);
            Tick();
            // The string takes the first step + 1 digits, as these nodes add up: step 2 gives
            // "012". The piece itself shows a single step at a time.
            EXPECT_EQ(Shown(Manager().processParentTrans->Children()), std::string("01234", step + 1));
            EXPECT_EQ(PieceStep(ZoneFestivalWorldMap::PieceKey(type)), std::to_string(step));
            EXPECT_EQ(Shown(Map().carpets->Children()), step < 4 ? kind : "");
            EXPECT_EQ(Shown(Manager().trimmings), step >= 3 ? kind : "");
        }
        Tick();
        // The piece of the kind before has to be gone, or the count would grow with each pass of
        // the loop.
        EXPECT_EQ(Map().processParent->ChildCount(), 1);
        EXPECT_EQ(Shown(Manager().danceFloors), kind);
        for (const Node* slot : Manager().danceFloors[ToInt(type)]->Children())
            EXPECT_EQ(slot->ChildCount(), 1);
    }

    Orders().DiscardOrders();
    Tick();
    EXPECT_EQ(PieceStep("Festival_7"), "4") << "the party goes on after its order";
}

TEST_F(FestivalSite, TheSceneryKeepsGrowingAfterAVisitToDaruDirev) {
    StartAt(STAGE_DONE);
    Orders().AcceptOrder(Offer(ORDER_1));
    InScene<ScenePersistence>().LoadToWestWorld();
    Wait(6);
    // Leaving the world takes the manager with it, so the scenery has to be set up again from the
    // data on the way back.
    EXPECT_EQ(ZoneFestivalManager::Instance(GetEngine()), nullptr);
    InScene<ScenePersistence>().WestWorldBackToWorld();
    Wait(6);
    // The first two stages are finished after the return, so seeing step 2 proves that the scene
    // follows the order again.
    FinishStages(*Data().FestivalContentOrderObjects.at(0), 1);
    Tick();
    EXPECT_EQ(PieceStep("Festival_1"), "2");
}

TEST_F(FestivalSite, AHiredManagerTakesHisPost) {
    StartAt(STAGE_DONE);
    const Node& post = GetEngine().Root().Require("Posts/MANAGER_WORKSHOP_2");
    EXPECT_EQ(post.ChildCount(), 0);
    Rule<ManagerSo>().State(MANAGER_TYPE::MANAGER_WORKSHOP_2).SummonCardCount = 1;
    ASSERT_TRUE(Rule<ManagerSo>().LevelUp(MANAGER_TYPE::MANAGER_WORKSHOP_2));
    // No time passes after the level up, so the manager must be at his post as soon as it returns.
    EXPECT_EQ(post.ChildCount(), 1);
}

TEST_F(FestivalSite, APieceWhosePackIsAbsentIsLeftOutUntilItArrives) {
    namespace fs = std::filesystem;
    const fs::path assets = folder.Path() / "assets";
    const fs::path piece = assets / "models/festival/piece_2.json";
    const fs::path aside = folder.Path() / "piece_2.json";
    // The test works on its own copy of the assets, because it takes a file away and the project's
    // folder must stay as it is.
    fs::copy(build_info::ProjectRoot() / "assets", assets, fs::copy_options::recursive);
    fs::rename(piece, aside);
    driver.emplace(playtest::Options{.save = TestSave("first-rebuild"), .assets = assets});
    Run("until page Menu");
    Data().FestivalStageStateObject->stage = STAGE_DONE;

    Orders().AcceptOrder(Offer(ORDER_2));
    Run("wait 3 \n tap FestivalEntry \n until page Festival \n shot " + (folder.Path() / "page.png").string());
    EXPECT_EQ(Map().processParent->ChildCount(), 0);
    // The carpet does not depend on the absent model. Carpets count from zero, so ORDER_2 has
    // index 1 although its piece is called Festival_2.
    EXPECT_EQ(Shown(Map().carpets->Children()), "1");

    // The file comes back while the game runs, and the piece must appear without a restart.
    fs::rename(aside, piece);
    Tick();
    EXPECT_EQ(PieceStep("Festival_2"), "0");
}

}  // namespace
}  // namespace merrodale
