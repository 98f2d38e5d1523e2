/*
 * Keeps the enabled cameras in a list held by the engine, and converts between world and screen.
 * OnEnable and OnDisable maintain the list; AllLive sorts a copy by depth, and Seeing picks from
 * that. WorldToScreen goes through the view and projection matrices, while ScreenToRay works from
 * the node's axes, so the two must agree on size, field of view and direction.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/viewport.h"
#include "engine/scene/engine.h"

namespace merrodale {
namespace {

struct LiveCameras {
    std::vector<Camera*> cameras;
};

Vec2 ViewportSize(const Camera& camera) {
    // At least one pixel each way, so the aspect ratio never divides by zero.
    return glm::max(camera.GetEngine().Service<Viewport>().size, 1.0f);
}

}  // namespace

std::optional<Vec3> Ray::AtHeight(float height) const {
    // A level ray gives no point, even when it lies in the plane itself.
    if (direction.y == 0) return std::nullopt;
    const float distance = (height - origin.y) / direction.y;
    return distance >= 0 ? std::optional(At(distance)) : std::nullopt;
}

std::vector<Camera*> Camera::AllLive(Engine& engine) {
    // Sorting a copy leaves the list in the order of enabling, and the stable sort keeps that
    // order among equal depths.
    std::vector<Camera*> cameras = engine.Service<LiveCameras>().cameras;
    std::ranges::stable_sort(cameras, {}, &Camera::depth);
    return cameras;
}

Camera* Camera::Seeing(Engine& engine, int layer) {
    Camera* topmost = nullptr;
    for (Camera* camera : AllLive(engine)) {
        // Later cameras are drawn over earlier ones, so the last match is the topmost.
        if (camera->Sees(layer)) topmost = camera;
    }
    return topmost;
}

void Camera::OnEnable() {
    GetEngine().Service<LiveCameras>().cameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(GetEngine().Service<LiveCameras>().cameras, this);
}

Mat4 Camera::View() const {
    // The rotation is taken apart from the position, which far from the origin would round the direction.
    return glm::translate(glm::lookAt(Vec3(0), GetNode().Forward(), Up()), -GetNode().Position());
}

Mat4 Camera::Projection() const {
    const Vec2 size = ViewportSize(*this);
    const float aspect = size.x / size.y;
    if (!orthographic) return glm::perspective(glm::radians(fieldOfView), aspect, nearDistance, farDistance);
    const Vec2 half(orthographicSize * aspect, orthographicSize);
    return glm::ortho(-half.x, half.x, -half.y, half.y, nearDistance, farDistance);
}

Vec3 Camera::Right() const {
    // Forward comes first in this right-handed cross product: looking along +z with +y up, the
    // screen's right is -x.
    return glm::cross(GetNode().Forward(), Up());
}

Vec3 Camera::Up() const {
    return GetNode().Rotation() * kUp;
}

Vec2 Camera::WorldToScreen(Vec3 point) const {
    const Vec4 clip = Projection() * View() * Vec4(point, 1);
    // Clip y points up and screen y down, hence the minus. At 800 x 600, (0.5, 0.5) after the
    // division by w becomes pixel (600, 150).
    return (Vec2(clip.x, -clip.y) / clip.w + 1.0f) * 0.5f * ViewportSize(*this);
}

Ray Camera::ScreenToRay(Vec2 screenPoint) const {
    const Vec2 size = ViewportSize(*this);
    // Both axes are divided by the height, so y runs from -1 to 1 and x to the aspect ratio: 1.33
    // at the right edge of 800 x 600.
    const Vec2 fromCenter = (screenPoint * 2.0f - size) / size.y;
    const Vec3 across = Right() * fromCenter.x - Up() * fromCenter.y;
    const Vec3 position = GetNode().Position(), forward = GetNode().Forward();
    if (orthographic) return {position + across * orthographicSize + forward * nearDistance, forward};
    const Vec3 direction = forward + across * std::tan(glm::radians(fieldOfView / 2));
    // Before normalising, the direction advances exactly 1 along forward, so this multiple ends on
    // the near plane; a normalised one would fall short away from the centre.
    return {position + direction * nearDistance, glm::normalize(direction)};
}

}  // namespace merrodale
