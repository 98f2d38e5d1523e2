/*
 * Works the cameras and doors of a full factory the way a player does, through scripted taps,
 * drags and pinches. The results are read from the main camera's position and zoom, the page that
 * opens and the state of the door. SetUp loads the same save for all tests, and one of them then
 * starts a new game over it. The screen measures 540 by 960.
 */
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/world/box_collider.h"
#include "engine/world/touch_camera.h"
#include "factory/cameras/camera_move.h"
#include "factory/cameras/global_camera.h"
#include "factory/machines/machine_level_up_so.h"
#include "factory/machines/machine_so.h"
#include "factory/plan/factory_plan.h"
#include "factory/props/doors.h"
#include "progression/tutorial/guide_so.h"
#include "support/game_fixture.h"

namespace merrodale {
namespace {

class WorldView : public GameFixture {
protected:
    void SetUp() override { StartFrom(TestSave("full-factory")); }

    Camera& MainCamera() { return *InScene<GlobalCamera>().MainCamera; }

    bool DragMovesTheCamera() {
        // Positions are compared exactly, so the slightest movement counts. The two seconds after
        // the drag let the camera come to rest before the next check.
        const Vec3 before = MainCamera().GetNode().Position();
        Run("wait 0.1\ndrag 270 300 270 400\nwait 2");
        return MainCamera().GetNode().Position() != before;
    }
};

TEST_F(WorldView, TheCameraIsDraggedOnlyUnderTheMenuWithTheTutorialQuiet) {
    EXPECT_TRUE(DragMovesTheCamera());
    Rule<GuideSo>().IsLocked = true;
    EXPECT_FALSE(DragMovesTheCamera());
    // The lock is lifted first, so that the open page alone can be what stops the next drag.
    Rule<GuideSo>().IsLocked = false;
    Run("tap CLIP_1\nuntil page MachineLevelUp\nwait 1.1");
    EXPECT_FALSE(DragMovesTheCamera());
}

TEST_F(WorldView, ATappedMachineOpensItsPageAndShowsAboveIt) {
    for (const MACHINE_TYPE type : EnumValues<MACHINE_TYPE>()) {
        Run("tap " + EnumName(type) + "\nuntil page MachineLevelUp\nwait 1.1");
        EXPECT_EQ(Rule<MachineLevelUpSo>().CurrentActiveMachineType, type);
        EXPECT_EQ(MainCamera().orthographicSize, 10);
        const Vec2 foot = MainCamera().WorldToScreen(Rule<FactoryPlan>().machines.at(ToInt(type)).Position());
        // 270 is the middle of the 540 wide screen, and 320 of 960 keeps the machine clear of the
        // page.
        EXPECT_NEAR(foot.x, 270, 1);
        EXPECT_NEAR(foot.y, 320, 60);
        Run("tap Close\nuntil page Menu\nwait 1.1");
    }
    Run("tap Field1\nuntil page Plantation");
}

TEST_F(WorldView, ATapOutOfSightWaitsForTheTutorialsOpeningMove) {
    Start();
    Wait(0.5);
    // The tap below proves something only if it comes while the opening move is still under way.
    ASSERT_TRUE(GetEngine().FindLive<CameraMove>()->IsMoving());
    Run("tap BAGGING_1 \n until page MachineLevelUp");
}

TEST_F(WorldView, TheGroundFillsTheScreenAtEveryPanLimit) {
    constexpr float kGroundRadius = 150;
    Run("wait 0.1\npinch 0.1");
    // Each point lies far beyond the site, so the camera ends up exactly at its limit on that
    // side. The pinch comes before, so the corners are tried at that zoom.
    for (const Vec3 far : {Vec3(999, 0, 0), Vec3(-999, 0, 0), Vec3(0, 0, 999), Vec3(0, 0, -999)}) {
        GetEngine().FindLive<TouchCamera>()->SetFocus(far);
        for (const Vec2 corner : {Vec2(0, 0), Vec2(540, 0), Vec2(0, 960), Vec2(540, 960)}) {
            // A ray that misses the ground has no value, and value() then throws and fails the
            // test.
            EXPECT_LT(glm::length(MainCamera().ScreenToRay(corner).AtHeight(0).value()), kGroundRadius);
        }
    }
}

TEST_F(WorldView, TheFreeCameraStaysOnTheSiteAndHasAWayOut) {
    GetChannels().freeCameraSwitchSE.Raise(true);
    Node& walker = GetEngine().Root().Require("FreeCamera/Walker");
    const Vec3 start = walker.Position();
    EXPECT_FALSE(MainCamera().IsLive());

    // Far more pushes than the way needs. The walker has to end exactly in the north-west corner
    // of the bounds and not beyond it.
    for (int push = 0; push < 40; ++push)
        Run("drag 270 820 270 600");
    const plan::Area bounds = Rule<FactoryPlan>().bounds;
    EXPECT_LT(walker.Position().z, start.z);
    EXPECT_EQ(Vec2(walker.Position().x, walker.Position().z), Vec2(bounds.west, bounds.north));

    Run("tap LeaveFreeCamera");
    EXPECT_TRUE(DragMovesTheCamera());
}

TEST_F(WorldView, ADoorStaysOpenUntilTheLastOfItsVisitorsHasGone) {
    Node& barrier = GetEngine().Root().Require("Barrier");
    const auto visit = [&](const char* tag) -> Node& {
        Node& visitor = barrier.AddChild("Visitor");
        visitor.Add<BoxCollider>(Vec3(1), Vec3(0), tag);
        // Gives the door time to finish moving before its state is read.
        Wait(0.6);
        return visitor;
    };
    const auto state = [&] { return barrier.Get<Handrail>()->State(); };

    // A guest does not open the barrier. This one stays to the end, so the last check also shows
    // that a guest cannot hold it open.
    visit(kGuestTag);
    EXPECT_EQ(state(), DoorState::Closed);
    Node& first = visit(kVehicleTag);
    Node& second = visit(kOrderBusTag);
    first.Destroy();
    Wait(0.6);
    EXPECT_EQ(state(), DoorState::Opened);
    second.Destroy();
    Wait(0.6);
    EXPECT_EQ(state(), DoorState::Closed);
}

TEST_F(WorldView, TheDefaultViewOfABusyFactoryKeepsToItsTriangleBudget) {
    Wait(120);
    auto& renderer = GetEngine().Service<Renderer>();
    renderer.Capture();
    // Recorded before the check, so the figure is reported when the test passes as well.
    RecordProperty("triangles", renderer.TrianglesInView());
    EXPECT_LE(renderer.TrianglesInView(), 120000);
}

}  // namespace
}  // namespace merrodale
