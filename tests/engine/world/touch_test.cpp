/*
 * Moves a camera, taps world objects and tilts a joystick by feeding in finger events. The
 * camera's rig carries both the touch camera and the world taps, so the test of taps switches the
 * touch camera off to hold the view still while fingers stray.
 */
#include "engine/render/camera.h"
#include "engine/widgets/widget.h"
#include "engine/world/box_collider.h"
#include "engine/world/joystick.h"
#include "engine/world/touch_camera.h"
#include "engine/world/world_taps.h"
#include "support/widget_fixture.h"

namespace merrodale {
namespace {

class TapCounter : public PointerHandler {
public:
    void OnClick(const PointerEvent& /*event*/) override { ++taps; }
    int taps = 0;
};

class TouchTest : public WidgetFixture {
protected:
    TouchTest() {
        rig.SetLocalEuler({44, 215, 0});
        // Backing off along its own view direction keeps the rig looking at the origin, which
        // therefore shows at the middle of the screen.
        rig.SetPosition(rig.Forward() * -100.0f);
        rig.Add<WorldTaps>(camera);
    }

    void SecondFinger(PointerEvent::Phase phase, Vec2 point) {
        input.Feed({.phase = phase, .id = 1, .position = point});
    }

    const Vec2 middle{540, 960};
    // Order matters: the camera is added to the rig, and the touch camera needs both.
    Node& rig = scene.AddChild();
    Camera& camera = rig.Add<Camera>();
    TouchCamera& touch = rig.Add<TouchCamera>(camera);
};

TEST_F(TouchTest, TheGroundFollowsTheFingerAndGlidesOnWithinTheLimits) {
    touch.boundaryMin = Vec2(-12);
    touch.boundaryMax = Vec2(12);
    Press(middle);
    MoveTo(middle + Vec2(150, 80));
    Step();
    EXPECT_LT(glm::distance(camera.WorldToScreen(Vec3(0)), middle + Vec2(150, 80)), 0.5f);
    Release(middle + Vec2(150, 80));
    RunFor(3);
    EXPECT_NEAR(touch.Focus().x, -12, 1e-3);

    const Vec3 rested = rig.Position();
    touch.SetEnabled(false);
    Press(middle);
    MoveTo(Vec2(0));
    Step();
    EXPECT_EQ(rig.Position(), rested);
}

TEST_F(TouchTest, APinchZoomsAboutTheFingersWithinTheLimits) {
    const Vec3 held = camera.ScreenToRay({300, 500}).AtHeight(0).value();
    Press({300, 500});
    SecondFinger(PointerEvent::Phase::kDown, {400, 500});
    // The gap doubles from 100 to 200 pixels, and the ground under the resting finger must not
    // shift.
    SecondFinger(PointerEvent::Phase::kMove, {500, 500});
    EXPECT_NEAR(camera.orthographicSize, 9.5f, 1e-3);
    EXPECT_LT(glm::distance(camera.WorldToScreen(held), Vec2(300, 500)), 0.5f);
    SecondFinger(PointerEvent::Phase::kMove, {1000, 500});
    EXPECT_EQ(camera.orthographicSize, touch.zoomMin);
}

TEST_F(TouchTest, OnlyAStillSingleFingerTapsTheWorld) {
    touch.SetEnabled(false);
    auto& counter = scene.AddChild().Add<TapCounter>();
    counter.GetNode().AddChild().Add<BoxCollider>(Vec3(2));
    scene.AddChild().Add<BoxCollider>(Vec3(10));  // nearer, but with no handler

    // A stray of 9 pixels is a tap and one of 11 is not, so the count is 1 after both turns.
    for (const float strayed : {9.0f, 11.0f}) {
        Press(middle);
        MoveTo(middle + Vec2(strayed, 0));
        Release(middle + Vec2(strayed, 0));
        EXPECT_EQ(counter.taps, 1);
    }
    Press(middle);
    SecondFinger(PointerEvent::Phase::kDown, middle);
    Release(middle);
    SecondFinger(PointerEvent::Phase::kUp, middle);
    Tap(Vec2(100, 100));
    EXPECT_EQ(counter.taps, 1);
}

TEST_F(TouchTest, AJoystickReportsItsTiltEachFrameUntilReleased) {
    Node& base = canvas.AddChild();
    Widget::Of(base).size = Vec2(300);
    auto& joystick = base.Add<Joystick>(base.AddChild(), 100.0f);
    Vec2 travelled(0);
    joystick.moved.Subscribe(scene, [&](Vec2 tilt) { travelled += tilt; });
    Press(middle + Vec2(50, 0));
    // Half of the radius of 100 for two frames gives (1, 0). The later pull of 400 is capped at a
    // full tilt, and three frames of it add (0, 3), as up on the screen is positive. Frames after
    // the release add nothing.
    Step(2);
    MoveTo(middle - Vec2(0, 400));
    Step(3);
    Release(middle);
    Step(3);
    EXPECT_LT(glm::distance(travelled, Vec2(1, 3)), 1e-3);
}

}  // namespace
}  // namespace merrodale
