/*
 * Turns a finger's offset from the stick's middle into a tilt, raised every frame until release.
 */
#include "engine/world/joystick.h"

#include <algorithm>

#include "engine/scene/engine.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/screen.h"

namespace merrodale {

void Joystick::OnDrag(const PointerEvent& event) {
    const Vec2 reach = GetEngine().Service<Screen>().ToCanvas(event.position) - CanvasPositionOf(GetNode());
    // With a radius of 100, a reach of 50 gives a tilt of 0.5, and a reach of 200 gives 1.
    tilt = reach / std::max(glm::length(reach), radius);
    thumb.SetLocalPosition(Vec3(tilt * radius, 0));
}

void Joystick::OnUpdate(float /*deltaTime*/) {
    if (tilt != Vec2(0)) moved.Raise(tilt);
}

void Joystick::Release() {
    if (tilt == Vec2(0)) return;
    tilt = Vec2(0);
    thumb.SetLocalPosition(Vec3(0));
    moveEnded.Raise();
}

}  // namespace merrodale
