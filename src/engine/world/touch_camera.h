#pragma once

#include <map>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace merrodale {

class Camera;
struct PointerEvent;

/// Lets the player drag and pinch an orthographic camera over level ground: the ground stays under the fingers, and
/// glides on after a flick. `SetEnabled` is its switch. It touches the camera only for input, so code may move it
/// freely.
class TouchCamera : public Component {
public:
    explicit TouchCamera(Camera& camera) : camera(camera) {}

    bool IsDragging() const { return isDragging; }
    bool IsPinching() const { return fingers.size() > 1; }
    /// The point of the ground in the middle of the screen.
    Vec3 Focus() const;
    /// Slides the camera until `Focus` is at the point, or as near as the limits allow.
    void SetFocus(Vec3 groundPoint);

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate(float deltaTime) override;

    /// The corners, in x and z, of the ground within which the focus stays.
    Vec2 boundaryMin{-100};
    Vec2 boundaryMax{100};
    /// Turns that rectangle about the origin, so that it can lie square to the screen.
    float boundaryYaw = 0;
    /// The range of the orthographic size.
    float zoomMin = 8;
    float zoomMax = 30;
    /// The rate a second at which a glide dies away.
    float damping = 5;

private:
    void OnPointer(const PointerEvent& event);
    void OnFingerMoved(int id, Vec2 position);
    void Zoom(Vec2 screenPoint, float spread);
    Vec3 GroundAt(Vec2 screenPoint) const;

    Camera& camera;
    std::map<int, Vec2> fingers;
    bool isDragging = false;
    Vec3 draggedThisFrame{0};
    Vec3 velocity{0};
};

}  // namespace merrodale
