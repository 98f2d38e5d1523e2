#pragma once

#include <string>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/core/math.h"
#include "engine/core/named_enum.h"
#include "engine/scene/component.h"

namespace merrodale {

/// The tags of the colliders that doors open for.
inline constexpr char kVehicleTag[] = "Vehicle";
inline constexpr char kGuestTag[] = "Guest";
inline constexpr char kOrderBusTag[] = "OrderBus";

NAMED_ENUM(DoorState, Closed, Closing, Opened, Opening);

/// Something that opens when a mover with one of its tags comes near, and closes behind the last. It is only for show,
/// and never holds anyone up.
class AutomaticDoor : public Component {
public:
    void OnCreate() override;

    DoorState State() const { return state; }

protected:
    /// The `reach` is a box about the door's node.
    AutomaticDoor(Vec3 reach, std::vector<std::string> tags) : reach(reach), tags(std::move(tags)) {}

    /// Starts the moving parts towards their open or their shut place.
    virtual Tween Move(bool open) = 0;

private:
    void Begin(bool open);

    Vec3 reach;
    std::vector<std::string> tags;
    DoorState state = DoorState::Closed;
    Tween tween;
};

/// Two leaves that slide apart along z, for guests and vehicles.
class Door : public AutomaticDoor {
public:
    Door(Node& doorL, Node& doorR, float speed, float range);

private:
    Tween Move(bool open) override;

    Node& doorL;
    Node& doorR;
    Vec3 doorLPos;
    Vec3 doorRPos;
    float speed;
    float range;
    /// How far each leaf has slid.
    float slide = 0;
};

/// A door that rolls up, for trucks and vehicles.
class UpDoor : public AutomaticDoor {
public:
    /// The `speed` is in door heights a second.
    UpDoor(Node& doorTrans, float speed);

private:
    Tween Move(bool open) override;

    Node& doorTrans;
    Vec3 doorScale;
    float speed;
};

/// A barrier whose arm lifts, for trucks and vehicles.
class Handrail : public AutomaticDoor {
public:
    explicit Handrail(Node& doorTrans);

private:
    Tween Move(bool open) override;

    Node& doorTrans;
    float lift = 0;
};

}  // namespace merrodale
