/*
 * Drives one place's camera. Creation hands the plan's yaw and pan limits to the touch camera;
 * each update then switches touch control on or off and puts the sound listener at the camera's
 * focus. ChangeCameraView tweens the zoom or the position, and clears `canCameraMove` during a
 * move so that the updates keep the player's fingers out.
 */
#include "factory/cameras/camera_move.h"

#include <algorithm>

#include "engine/animation/tween.h"
#include "engine/audio/audio_listener.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/world/touch_camera.h"
#include "progression/tutorial/guide_so.h"
#include "ui/pages/game_ui_manager_so.h"
#include "ui/pages/page_stack.h"

namespace merrodale {

CameraMove::CameraMove(Place place, TouchCamera& touchCamera, const GameUIManagerSo& gameUIManagerSo,
                       const GuideSo& guideSo)
    : place(std::move(place)), touchCamera(touchCamera), gameUIManagerSo(gameUIManagerSo), guideSo(guideSo) {}

void CameraMove::OnCreate() {
    touchCamera.boundaryYaw = place.plan.yaw;
    touchCamera.boundaryMin = {place.plan.panLeft, place.plan.panUp};
    touchCamera.boundaryMax = {place.plan.panRight, place.plan.panDown};

    listenerPoint = &GetNode().AddChild("Listener");
    listenerPoint->Add<AudioListener>();
}

void CameraMove::OnUpdate(float /*deltaTime*/) {
    // Worked out afresh in each update, so a page change, a tutorial lock or a scripted move takes
    // effect without having to notify this class.
    touchCamera.SetEnabled(canCameraMove && !IsPointerOverUIObject());
    FixListenerPosition();
}

Task<> CameraMove::ChangeCameraView(CameraViewChangeSEArg request) {
    Camera& camera = place.targetCamera;
    const auto zoomTo = [this, &camera](float size) {
        return Tween::To(*this, camera.orthographicSize, size, cameraViewChangeDuration);
    };

    // The default view has no point of its own: only the zoom changes, the position stays, and the
    // player may go on dragging meanwhile.
    if (request.CameraViewType == CAMERA_VIEW_TYPE::DEFAULT) {
        auto zoom = zoomTo(place.originSize());
        co_await zoom;
        co_return;
    }

    // Looked up before `canCameraMove` is cleared, so a view that this place lacks throws without
    // leaving the player locked out.
    const Vec3 point = place.viewCameraSo.PointOf(request.CameraViewType);
    if (request.CameraViewMoveType == CAMERA_VIEW_MOVE_TYPE::MOVE_AND_CLOSE) {
        // Not awaited: it has the same duration as the move below, and that move is what the
        // caller waits for.
        zoomTo(closeZoomSize);
    } else if (request.SetOriginSize) {
        zoomTo(place.originSize());
    }
    canCameraMove = false;
    auto move = Tween::Move(camera.GetNode(), point, cameraViewChangeDuration).SetEase(Ease::OutCirc);
    co_await move;
    canCameraMove = true;
}

bool CameraMove::IsPointerOverUIObject() const {
    const PageStack* pages = gameUIManagerSo.Shown();
    // With no page stack shown, the answer is false before the tutorial's lock is even looked at.
    if (pages == nullptr) return false;
    return guideSo.IsLocked || std::ranges::find(place.menus, pages->CurrentShowUIType) == place.menus.end();
}

void CameraMove::FixListenerPosition() {
    listenerPoint->SetPosition(touchCamera.Focus());
}

}  // namespace merrodale
