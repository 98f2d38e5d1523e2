#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "factory/plan/factory_plan.h"

namespace merrodale {

/// Lets the player wander through the factory and look around, in place of the usual view from above.
class FreeCamera : public Component {
public:
    /// The walker stays within `bounds`.
    explicit FreeCamera(plan::Area bounds)
        : minX(bounds.west), maxX(bounds.east), minZ(bounds.north), maxZ(bounds.south) {}

    /// It starts at the edge of what the usual camera was showing, looking the same way.
    void OnToggle(bool isOn);
    /// The tilt of the stick in this frame.
    void OnJoystickMove(Vec2 tilt);
    /// A swipe, in canvas units.
    void OnTouchPadMove(Vec2 swipe);

    // Set by the layout.
    /// Holds the walker and the controls.
    Node* objRoot = nullptr;
    /// The walker turns about y; the camera that it carries only nods.
    Node* objFirstPerspective = nullptr;
    Node* objFollowCamera = nullptr;

private:
    void WalkTo(Vec3 position) const;
    void Look(float newYaw, float newPitch);

    float minX;
    float maxX;
    float minZ;
    float maxZ;
    float yaw = 0;
    float pitch = 0;
};

}  // namespace merrodale
