#pragma once

#include <memory>
#include <optional>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "factory/guests/normal_guest_object.h"

namespace merrodale {

class AIPathFinding;
class GuestAnim;
class NormalGuestSo;
class Slider;
class ZoneRoleEmoji;

/// One walk-in guest in the world: it walks to the shop, queues, buys and leaves, keeping its saved record in step.
/// NormalGuestSo decides where it may queue and what it pays; OrderManager moves the queues on.
class NormalGuestItem : public Component {
public:
    /// Makes a guest as a new child of `shop`. It does nothing until Initialize.
    static NormalGuestItem& AddTo(Node& shop, NormalGuestSo& normalGuestSo, bool isInWestWorld);

    NormalGuestItem(NormalGuestSo& normalGuestSo, bool isInWestWorld)
        : normalGuestSo(normalGuestSo), isInWestWorld(isInWestWorld) {}

    /// Puts the figure where its record says it is, and goes on from there.
    void Initialize(std::shared_ptr<merrodale::NormalGuestObject> guest);
    /// Once a second: a guest who has finished choosing tries to pay.
    void Interval();
    /// A guest who came by bus joins a queue, if one has room.
    void TryMoveShop();
    void ChangeToBuy();
    /// Walks up to its place in the queue.
    void MoveToward();

    void OnUpdate(float deltaTime) override;

    std::shared_ptr<merrodale::NormalGuestObject> NormalGuestObject;

private:
    void InitPos();
    void ChangeState(NORMAL_GUEST_STATE state);
    void Enter(NORMAL_GUEST_STATE state);
    void PlayAnim();
    void OnMoveEnd();
    bool TryJoinQueue();
    void FaceCounter();
    void StartBuying();
    void TryBuySuccess();
    void Leave();

    NormalGuestSo& normalGuestSo;
    bool isInWestWorld;
    NORMAL_GUEST_STATE currentState = NORMAL_GUEST_STATE::INIT;
    /// The place in its queue that it stands at or is walking to.
    std::optional<Vec3> queueSlot;
    AIPathFinding* aiPathFinding = nullptr;
    ZoneRoleEmoji* zoneRoleEmoji = nullptr;
    GuestAnim* guestAnim = nullptr;
    Node* buyBar = nullptr;
    Slider* buySlider = nullptr;
};

}  // namespace merrodale
