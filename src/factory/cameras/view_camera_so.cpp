#include "factory/cameras/view_camera_so.h"

namespace merrodale {
namespace {

/// Far enough that nothing tall at the bottom of a zoomed-out screen is behind the camera.
constexpr float kDistance = 120;

Vec3 CameraPoint(const plan::CameraPlan& camera, Quat rotation, const plan::View& view) {
    // Slid along the ground, so that every view has the camera at one height.
    const Vec3 downScreen = FromEuler({0, camera.yaw, 0}) * kForward;
    const Vec3 focus = Vec3(view.x, 0, view.z) + downScreen * (view.lift / std::sin(glm::radians(camera.pitch)));
    return focus - rotation * kForward * kDistance;
}

}  // namespace

ViewCameraSo::ViewCameraSo(const plan::CameraPlan& camera, CAMERA_VIEW_TYPE first)
    : rotation(FromEuler({camera.pitch, camera.yaw + 180, 0})),
      startPoint(CameraPoint(camera, rotation, camera.start)),
      firstView(first) {
    for (const plan::View& view : camera.views)
        ViewCameraPoints.push_back(CameraPoint(camera, rotation, view));
}

}  // namespace merrodale
