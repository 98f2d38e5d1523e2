#pragma once

#include <functional>
#include <vector>

#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "factory/cameras/view_camera_so.h"
#include "infrastructure/channels/camera_channels.h"
#include "infrastructure/enums/ui_types.h"

namespace merrodale {

class Camera;
class GuideSo;
class TouchCamera;
struct GameUIManagerSo;

/// Moves one place's camera: by the player's fingers while that place's menu is on top and the tutorial allows it, and
/// to a named view when the game asks. World sounds are heard from wherever the camera looks. It lives in the place's
/// world scene, while the camera itself outlives that.
class CameraMove : public Component {
public:
    static constexpr float closeZoomSize = 10;
    static constexpr float cameraViewChangeDuration = 1;

    /// What differs between the factories and the small town.
    struct Place {
        Camera& targetCamera;
        const plan::CameraPlan& plan;
        ViewCameraSo viewCameraSo;
        /// The pages under which the camera may be dragged.
        std::vector<UI_TYPE> menus;
        /// The zoom that a plain move returns to.
        std::function<float()> originSize;
    };

    CameraMove(Place place, TouchCamera& touchCamera, const GameUIManagerSo& gameUIManagerSo, const GuideSo& guideSo);

    void OnCreate() override;
    void OnUpdate(float deltaTime) override;

    Task<> ChangeCameraView(CameraViewChangeSEArg request);
    /// On its way to a view, and out of the player's hands until it is there.
    bool IsMoving() const { return !canCameraMove; }
    /// Whether a page or the tutorial keeps the player from moving the camera.
    bool IsPointerOverUIObject() const;

private:
    void FixListenerPosition();

    Place place;
    TouchCamera& touchCamera;
    const GameUIManagerSo& gameUIManagerSo;
    const GuideSo& guideSo;
    Node* listenerPoint = nullptr;
    /// False while the camera moves to a view.
    bool canCameraMove = true;
};

}  // namespace merrodale
