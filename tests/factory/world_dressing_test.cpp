/*
 * Draws the world and judges the picture itself: background pixels betray a gap at the world's
 * edge, and a triangle count shows the cost of a busy factory.
 */
#include "factory/plan/world_dressing.h"

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/viewport.h"
#include "factory/plan/factory_plan.h"
#include "playtest/driver.h"
#include "support/engine_fixture.h"
#include "support/test_save.h"

namespace merrodale {
namespace {

using WorldDressingTest = EngineFixture;

TEST_F(WorldDressingTest, NoWorldShowsItsEdgeFromAnyCornerThatTheCameraCanReach) {
    const FactoryPlan plan(assets);
    engine.Service<Viewport>().size = {64, 64};
    Node& rig = scene.AddChild("Camera");
    rig.SetLocalEuler({plan.camera.pitch, plan.camera.yaw + 180, 0});
    Camera& camera = rig.Add<Camera>();
    // Any pixel that the world leaves uncovered keeps this magenta, so no theme may use the exact
    // colour itself.
    camera.background = Color::Hex(0xFF00FF);
    camera.orthographicSize = 30;
    // Lies flat on the ground at right angles to the camera's right, so panning along it does not
    // change the height.
    const Vec3 down = glm::cross(camera.Right(), kUp);

    for (const char* theme : {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "west"}) {
        Node& world = scene.AddChild("World");
        DressWorld(world, plan, theme);
        for (const float across : {plan.camera.panLeft, plan.camera.panRight}) {
            for (const float along : {plan.camera.panUp, plan.camera.panDown}) {
                rig.SetLocalPosition(camera.Right() * across + down * along - rig.Forward() * 100.0f);
                const Bitmap picture = engine.Service<Renderer>().Capture();
                EXPECT_EQ(std::ranges::count(picture.pixels, Pixel{255, 0, 255, 255}), 0) << theme;
            }
        }
        world.Destroy();
        // The old world has to be gone before the next is added, or its ground could cover a gap
        // in the new one.
        Step();
    }
}

TEST(FactoryViewTest, AFullFactoryAtWorkKeepsWithinItsTriangleBudget) {
    playtest::Driver driver({.save = TestSave("full-factory")});
    driver.Run("wait 90");
    Renderer& renderer = driver.session.GetEngine().Service<Renderer>();
    renderer.Capture();
    // The lower bound catches a picture in which hardly anything was drawn, which would meet the
    // budget easily.
    EXPECT_GT(renderer.TrianglesInView(), 30000);
    EXPECT_LE(renderer.TrianglesInView(), 120000);
}

}  // namespace
}  // namespace merrodale
