/*
 * Builds the free camera's node tree: a root, hidden at first, that holds the walker with its
 * perspective camera and a canvas of controls. The pad and the stick report to FreeCamera through
 * their channels. The leave button is wired to the switch channel with false, and that same
 * channel drives OnToggle, so entering and leaving take one path.
 */
#include "factory/cameras/free_camera_layout.h"

#include "engine/render/camera.h"
#include "engine/scene/listener.h"
#include "engine/widgets/canvas.h"
#include "engine/world/joystick.h"
#include "engine/world/touch_pad.h"
#include "factory/cameras/global_camera.h"
#include "infrastructure/channels/base_event_invoker.h"
#include "ui/canvas_order.h"
#include "ui/kit/kit.h"

namespace merrodale {
namespace {

constexpr float kEyeHeight = 8.5f;
constexpr float kStickSize = 320;
constexpr float kThumbSize = 140;

void AddWalker(FreeCamera& freeCamera) {
    freeCamera.objFirstPerspective = &freeCamera.objRoot->AddChild("Walker");
    freeCamera.objFollowCamera = &freeCamera.objFirstPerspective->AddChild("Camera");
    // Local to the walker, so the eye stays 8.5 above the ground wherever the walker goes, and
    // turning the walker turns the view with it.
    freeCamera.objFollowCamera->SetLocalPosition({0, kEyeHeight, 0});

    auto& camera = freeCamera.objFollowCamera->Add<Camera>();
    camera.orthographic = false;
    camera.fieldOfView = 65;
    // The same layer as the main camera that it stands in for, so the small town stays out of the
    // picture.
    camera.layerMask = 1U << GlobalCamera::kFactoryLayer;
    camera.background = Color::Hex(0xA9DEFF);
}

void AddControls(FreeCamera& freeCamera, FreeCameraSwitchSE& freeCameraSwitchSE) {
    using namespace kit;
    const auto lookAround = [&freeCamera](Node& node) {
        node.Add<TouchPad>().moved.Subscribe(freeCamera,
                                             [&freeCamera](Vec2 swipe) { freeCamera.OnTouchPadMove(swipe); });
    };
    const auto walk = [&freeCamera](Node& node) {
        // The thumb may travel (320 - 140) / 2 = 90 units from the centre, where its rim meets the
        // rim of the plate. The name must match the "Thumb" child in the tree below.
        auto& stick = node.Add<Joystick>(node.Require("Thumb"), (kStickSize - kThumbSize) / 2);
        stick.moved.Subscribe(freeCamera, [&freeCamera](Vec2 tilt) { freeCamera.OnJoystickMove(tilt); });
    };

    const auto leave = [&freeCameraSwitchSE](Node& node) {
        node.Add<FreeCameraSwitchSEInvoker>(freeCameraSwitchSE, false);
    };
    Node& controls = freeCamera.objRoot->AddChild("Controls");
    controls.Add<Canvas>(canvas_order::kPages + 1);
    // The look pad is a sibling of the stack of controls, not its parent, so the padding and the
    // safe area apply to the controls alone. The plates' last argument is half their size, 160 for
    // the stick and 70 for the thumb, which makes them round.
    Build(controls, Stack().Named("LookPad").With(lookAround),
          Stack(Pill(kNavy, "free_camera_tip").Anchored(Align::kStart, Align::kStart),
                CloseButton().Named("LeaveFreeCamera").Anchored(Align::kEnd, Align::kStart).With(leave),
                Stack(Stack().Named("Thumb").Size(kThumbSize).Plated(kBlue, Finish::kCard, kThumbSize / 2))
                    .Named("Joystick")
                    .Size(kStickSize)
                    .Plated(kNavy, Finish::kCard, kStickSize / 2)
                    .Anchored(Align::kCenter, Align::kEnd)
                    .Margin(80)
                    .With(walk))
              .Padding(40)
              .InSafeArea());
}

}  // namespace

void BuildFreeCamera(Node& root, const plan::Area& bounds, FreeCameraSwitchSE& freeCameraSwitchSE) {
    auto& freeCamera = root.Add<FreeCamera>(bounds);
    // The root has to exist before the two helpers run, since both add their nodes to it.
    freeCamera.objRoot = &root.AddChild("Root");
    freeCamera.objRoot->SetActive(false);
    AddWalker(freeCamera);
    AddControls(freeCamera, freeCameraSwitchSE);
    // The component sits on `root` rather than on the hidden child, so hiding that child does not
    // disable the listener that must show it again.
    Listen(freeCameraSwitchSE, freeCamera, &FreeCamera::OnToggle);
}

}  // namespace merrodale
