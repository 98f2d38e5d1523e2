#pragma once

#include "engine/core/channel.h"
#include "engine/core/math.h"
#include "engine/widgets/pointer_handler.h"

namespace merrodale {

/// An on-screen stick: its thumb follows a finger that pressed its rectangle, up to `radius` canvas units from the
/// middle.
class Joystick : public PointerHandler {
public:
    Joystick(Node& thumb, float radius) : thumb(thumb), radius(radius) {}

    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnPointerUp(const PointerEvent& /*event*/) override { Release(); }
    bool TakesDrag(const PointerEvent& /*event*/) const override { return true; }
    void OnDrag(const PointerEvent& event) override;
    void OnUpdate(float deltaTime) override;
    void OnDisable() override { Release(); }

    /// Every frame while it is tilted: x right and y up, at most 1 long.
    Channel<Vec2> moved;
    Channel<> moveEnded;

private:
    void Release();

    Node& thumb;
    float radius;
    Vec2 tilt{0};
};

}  // namespace merrodale
