/*
 * Poses a vehicle's model while BusState drives it: eases the steering, rolls the wheels and, on a
 * model with a "marks" node, shows the load and plays the driver's clips.
 */
#include "factory/orders/bus_wheel.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/model_clips.h"
#include "engine/scene/engine.h"

namespace merrodale {

void BusWheel::OnCreate() {
    Wheels::OnCreate();
    fullObject = GetNode().Find("marks");
}

void BusWheel::ChangeBusFrontWheels(Quat heading, bool isReversing) {
    const Vec3 ahead = glm::inverse(GetNode().Rotation()) * heading * kForward;
    const float wanted = glm::degrees(std::atan2(ahead.x, ahead.z));
    // A frame of 0.01 s closes a fifth of the gap; the cap keeps one longer than 0.05 s from
    // overshooting.
    steering = Lerp(steering, wanted, std::min(rotateSpeed * GetEngine().DeltaTime(), 1.0f));
    Spin(isReversing ? -1 : autoRotateSpeed);
}

void BusWheel::SetProcess(float process) const {
    if (!isOrderBus()) return;
    const int count = fullObject->ChildCount();
    for (int mark = 1; mark <= count; ++mark) {
        // With four marks, 0.5 shows two and 0.99 shows three.
        fullObject->Child(mark - 1).SetActive(process >= static_cast<float>(mark) / static_cast<float>(count));
    }
}

void BusWheel::PlayAnim(CarAnimState clip) const {
    if (isOrderBus()) ModelClips(GetNode()).Play(EnumName(clip));
}

}  // namespace merrodale
