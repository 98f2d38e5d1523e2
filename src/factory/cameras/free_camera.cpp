/*
 * Keeps a walker on the ground within the bounds and lets it look around. Switching on places it
 * by the main camera's view and swaps the two; stick and swipes then go through WalkTo and Look,
 * which do the clamping. Yaw sits on the walker and pitch on the camera it carries, so looking up
 * or down does not tilt the walking direction.
 */
#include "factory/cameras/free_camera.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "factory/cameras/global_camera.h"

namespace merrodale {
namespace {

constexpr float kWalkingSpeed = 12;
constexpr float kDegreesPerUnit = 0.1f;
constexpr float kStartDistance = 16;
constexpr float kStartPitch = 26;
constexpr float kHighestPitch = -15;
constexpr float kLowestPitch = 70;

}  // namespace

void FreeCamera::OnToggle(bool isOn) {
    GlobalCamera& globalCamera = *GlobalCamera::Instance(GetEngine());
    if (isOn) {
        const Node& usual = globalCamera.MainCamera->GetNode();
        // The point where the usual camera's line of sight meets the ground, or the origin if it
        // does not meet it.
        const Vec3 focus = Ray{usual.Position(), usual.Forward()}.AtHeight(0).value_or(Vec3(0));
        // Must come before WalkTo, whose argument uses the Forward() that this yaw sets. The
        // walker then stands 16 units short of the focus, unless the bounds hold it elsewhere.
        Look(ToEuler(usual.Rotation()).y, kStartPitch);
        WalkTo(focus - objFirstPerspective->Forward() * kStartDistance);
    }
    objRoot->SetActive(isOn);
    globalCamera.SetActive(!isOn);
}

void FreeCamera::OnJoystickMove(Vec2 tilt) {
    // Something that faces +z has +x on its left.
    const Vec3 heading = objFirstPerspective->Rotation() * Vec3(-tilt.x, 0, tilt.y);
    // Scaled by the frame time, so a tilt of length 1 covers 12 units a second at any frame rate.
    WalkTo(objFirstPerspective->Position() + heading * kWalkingSpeed * GetEngine().DeltaTime());
}

void FreeCamera::OnTouchPadMove(Vec2 swipe) {
    // A swipe of 100 units up lowers the pitch by 10 degrees, which raises the gaze, until the
    // clamp stops it at -15.
    Look(yaw - swipe.x * kDegreesPerUnit, pitch - swipe.y * kDegreesPerUnit);
}

void FreeCamera::WalkTo(Vec3 position) const {
    objFirstPerspective->SetPosition({std::clamp(position.x, minX, maxX), 0, std::clamp(position.z, minZ, maxZ)});
}

void FreeCamera::Look(float newYaw, float newPitch) {
    yaw = newYaw;
    pitch = std::clamp(newPitch, kHighestPitch, kLowestPitch);
    objFirstPerspective->SetLocalEuler({0, yaw, 0});
    objFollowCamera->SetLocalEuler({pitch, 0, 0});
}

}  // namespace merrodale
