/*
 * Moves the camera so that the ground point under a finger stays there. Pointer events update
 * `fingers` and shift the focus, through `Zoom` as well when two are down, while `OnUpdate` turns
 * the drag into a velocity and glides on once all have lifted. Every movement goes through
 * `SetFocus`, which enforces the boundary.
 */
#include "engine/world/touch_camera.h"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/widgets/pointer_input.h"

namespace merrodale {
namespace {

/// A flick's speed is the average over about this many seconds, so a finger that rests before lifting leaves none.
constexpr float kFlickMemory = 0.05f;
// Damping alone never brings the speed to zero, so the glide ends below this.
constexpr float kRestingSpeed = 0.1f;

/// Where the line meets the ground, also behind its origin: a zoomed-out camera's lower edge may lie beneath it.
Vec3 OnGround(Vec3 origin, Vec3 direction) {
    // The direction must not be level, as its y is the divisor.
    return origin - direction * (origin.y / direction.y);
}

}  // namespace

Vec3 TouchCamera::Focus() const {
    return OnGround(camera.GetNode().Position(), camera.GetNode().Forward());
}

Vec3 TouchCamera::GroundAt(Vec2 screenPoint) const {
    const Ray ray = camera.ScreenToRay(screenPoint);
    return OnGround(ray.origin, ray.direction);
}

void TouchCamera::SetFocus(Vec3 groundPoint) {
    const Quat turn = FromEuler({0, boundaryYaw, 0});
    const Vec3 wanted = glm::inverse(turn) * groundPoint;
    const Vec2 allowed = glm::clamp(Vec2(wanted.x, wanted.z), boundaryMin, boundaryMax);
    // The limits apply in the boundary's own turned axes, so the point is turned into them,
    // clamped and turned back. The camera then moves by the difference from the present focus,
    // which leaves its height alone.
    camera.GetNode().SetPosition(camera.GetNode().Position() + turn * Vec3(allowed.x, 0, allowed.y) - Focus());
}

void TouchCamera::OnEnable() {
    auto& input = GetEngine().Service<PointerInput>();
    input.unclaimed.Subscribe(*this, [this](const PointerEvent& event) { OnPointer(event); });
    input.unclaimedPinch.Subscribe(*this, [this](Vec2 point, float spread) { Zoom(point, spread); });
}

void TouchCamera::OnDisable() {
    auto& input = GetEngine().Service<PointerInput>();
    input.unclaimed.Unsubscribe(*this);
    input.unclaimedPinch.Unsubscribe(*this);
    // Lifts go unheard while disabled, so a finger kept here would seem to be down for ever.
    fingers.clear();
    isDragging = false;
    velocity = Vec3(0);
}

void TouchCamera::OnPointer(const PointerEvent& event) {
    if (event.phase == PointerEvent::Phase::kDown) {
        fingers[event.id] = event.position;
        // A new press stops a glide.
        velocity = draggedThisFrame = Vec3(0);
    } else if (event.phase == PointerEvent::Phase::kMove) {
        // A drag that began on a marker arrives without its press.
        fingers.try_emplace(event.id, event.position - event.delta);
        // Stays set until the last finger lifts, so a pinch that loses one finger carries on as a
        // drag.
        isDragging |= event.dragged || IsPinching();
        if (isDragging) OnFingerMoved(event.id, event.position);
    } else {
        fingers.erase(event.id);
        if (fingers.empty()) isDragging = false;
    }
}

void TouchCamera::OnFingerMoved(int id, Vec2 position) {
    const Vec2 before = fingers[id];
    fingers[id] = position;
    const Vec3 pulled = GroundAt(before) - GroundAt(position);
    if (!IsPinching()) {
        draggedThisFrame += pulled;
        SetFocus(Focus() + pulled);
        return;
    }
    const Vec2 other = std::ranges::find_if(fingers, [id](const auto& finger) { return finger.first != id; })->second;
    // When one of two fingers moves, their midpoint moves half as far.
    SetFocus(Focus() + pulled / 2.0f);
    // Fingers going from 100 to 200 pixels apart give a spread of 2, which halves the orthographic
    // size.
    Zoom((position + other) / 2.0f,
         std::max(glm::distance(position, other), 1.0f) / std::max(glm::distance(before, other), 1.0f));
}

void TouchCamera::Zoom(Vec2 screenPoint, float spread) {
    // Must be read before the size changes, so that the shift below can bring the same ground back
    // under the point.
    const Vec3 held = GroundAt(screenPoint);
    camera.orthographicSize = std::clamp(camera.orthographicSize / spread, zoomMin, zoomMax);
    SetFocus(Focus() + held - GroundAt(screenPoint));
}

void TouchCamera::OnUpdate(float deltaTime) {
    if (!fingers.empty()) {
        // A finger at rest adds no drag, so the velocity fades towards zero before it lifts.
        if (deltaTime > 0) velocity = Lerp(draggedThisFrame / deltaTime, velocity, std::exp(-deltaTime / kFlickMemory));
        draggedThisFrame = Vec3(0);
    } else if (glm::length(velocity) > kRestingSpeed) {
        SetFocus(Focus() + velocity * deltaTime);
        velocity *= std::exp(-damping * deltaTime);
    }
}

}  // namespace merrodale
