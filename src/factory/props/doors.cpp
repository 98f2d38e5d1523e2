/*
 * Opens and shuts doors as movers enter and leave a sensor box. AutomaticDoor keeps the state and
 * chooses the direction, while each subclass supplies the movement as a tween. Each Move starts
 * from where the parts are now, so a door can turn back halfway without a jump.
 */
#include "factory/props/doors.h"

#include "engine/scene/node.h"
#include "engine/world/trigger_body.h"

namespace merrodale {

void AutomaticDoor::OnCreate() {
    auto& sensor = GetNode().Add<TriggerBody>(reach, tags);
    sensor.entered.Subscribe(*this, [this] {
        // A further mover leaves a door alone that is already open or opening.
        if (state == DoorState::Closed || state == DoorState::Closing) Begin(true);
    });
    sensor.exited.Subscribe(*this, [this, &sensor] {
        if (sensor.ContactCount() == 0) Begin(false);
    });
}

void AutomaticDoor::Begin(bool open) {
    state = open ? DoorState::Opening : DoorState::Closing;
    // Without this, the old tween and the new one would pull the same parts in opposite
    // directions.
    tween.Kill();
    tween = Move(open).OnComplete([this, open] { state = open ? DoorState::Opened : DoorState::Closed; });
}

Door::Door(Node& doorL, Node& doorR, float speed, float range)
    : AutomaticDoor({4, 4, 3.4f}, {kVehicleTag, kGuestTag}),
      doorL(doorL),
      doorR(doorR),
      doorLPos(doorL.LocalPosition()),
      doorRPos(doorR.LocalPosition()),
      speed(speed),
      range(range) {}

Tween Door::Move(bool open) {
    const float target = open ? range : 0;
    const auto place = [this](float value) {
        slide = value;
        doorL.SetLocalPosition(doorLPos - kForward * slide);
        doorR.SetLocalPosition(doorRPos + kForward * slide);
    };
    // The time follows from the distance left: with a range of 1.2 and a speed of 2, a full slide
    // takes 0.6 s and half of one 0.3 s.
    return Tween::Value(*this, slide, target, std::abs(target - slide) / speed, place).SetEase(Ease::Linear);
}

UpDoor::UpDoor(Node& doorTrans, float speed)
    : AutomaticDoor({0.6f, 4, 5}, {kOrderBusTag, kVehicleTag}),
      doorTrans(doorTrans),
      doorScale(doorTrans.LocalScale()),
      speed(speed) {}

Tween UpDoor::Move(bool open) {
    const Vec3 target = open ? Vec3(doorScale.x, 0, doorScale.z) : doorScale;
    return Tween::Scale(doorTrans, target, glm::distance(doorTrans.LocalScale(), target) / speed).SetEase(Ease::Linear);
}

Handrail::Handrail(Node& doorTrans) : AutomaticDoor({8, 4, 3}, {kOrderBusTag, kVehicleTag}), doorTrans(doorTrans) {}

Tween Handrail::Move(bool open) {
    return Tween::Value(*this, lift, open ? -90.0f : 0.0f, 0.5f, [this](float degrees) {
        lift = degrees;
        doorTrans.SetLocalEuler({0, 0, lift});
    });
}

}  // namespace merrodale
