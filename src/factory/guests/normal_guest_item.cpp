/*
 * Moves one guest through its states and keeps figure and saved record together. ChangeState
 * writes the new state to both, lets Enter start whatever the state needs, then picks the clip;
 * the next change comes from the path finder through OnMoveEnd, from the timer in StartBuying, or
 * from outside through Interval, TryMoveShop and ChangeToBuy. Initialize has to run before a state
 * can change, since ChangeState uses the record and the model's clips. Leaving takes the record
 * away at once, while the figure walks on and destroys itself at the end.
 */
#include "factory/guests/normal_guest_item.h"

#include <algorithm>

#include "engine/animation/tween.h"
#include "engine/core/numbers.h"
#include "engine/render/model.h"
#include "engine/scene/node.h"
#include "engine/widgets/slider.h"
#include "engine/world/box_collider.h"
#include "factory/figures/ai_path_finding.h"
#include "factory/figures/dressed.h"
#include "factory/figures/overhead_layout.h"
#include "factory/figures/zone_role_emoji.h"
#include "factory/guests/guest_anim.h"
#include "factory/guests/normal_guest_so.h"
#include "factory/plan/plan_navigation.h"
#include "factory/props/doors.h"
#include "factory/stores/store_tables.h"

namespace merrodale {
namespace {

using enum NORMAL_GUEST_STATE;

constexpr float kWalkSpeed = 2.4f;
constexpr float kAngrySeconds = 3;
/// The bar stops just short of its end until the guest has really paid.
constexpr float kReadyToPay = 0.97f;

bool IsStanding(NORMAL_GUEST_STATE state) {
    return state == WAITING || state == BUYING || state == TRY_BUY_SUCCESS || state == BUS_WAITINT_SHOPPING;
}

void Place(Node& node, const CustomTransform& pose) {
    node.SetLocalPosition(pose.Position);
    node.SetLocalRotation(pose.Rotation);
}

}  // namespace

NormalGuestItem& NormalGuestItem::AddTo(Node& shop, NormalGuestSo& normalGuestSo, bool isInWestWorld) {
    Node& node = shop.AddChild("Guest");
    node.Add<BoxCollider>(Vec3(0.8f, 2, 0.8f), Vec3(0, 1, 0), kGuestTag);
    auto& guest = node.Add<NormalGuestItem>(normalGuestSo, isInWestWorld);
    guest.aiPathFinding = &node.Add<AIPathFinding>(kWalkSpeed, kPeopleGraph);
    guest.aiPathFinding->OnTargetReachedEvent.Subscribe(guest, [&guest] { guest.OnMoveEnd(); });
    guest.zoneRoleEmoji = &ZoneRoleEmoji::AddTo(node, true);
    guest.buyBar = &AddBar(node, kOverHead, "coin", guest.buySlider);
    guest.buyBar->SetActive(false);
    return guest;
}

void NormalGuestItem::Initialize(std::shared_ptr<merrodale::NormalGuestObject> guest) {
    NormalGuestObject = std::move(guest);
    const std::string model =
        Dressed(normalGuestSo.GetNormalOrderTemplate(NormalGuestObject->AvatarIndex), isInWestWorld);
    guestAnim = &SpawnModel(GetNode(), model).GetNode().Add<GuestAnim>();
    guestAnim->Initialize();
    // Placing comes before the state change, which may already set a destination to walk to from
    // here.
    InitPos();
    // Nothing would ever move on a guest in either of these states.
    const NORMAL_GUEST_STATE saved = NormalGuestObject->NormalGuestState;
    ChangeState(saved == INIT || saved == BUY_SUECCESS ? LEARVING : saved);
}

void NormalGuestItem::OnUpdate(float deltaTime) {
    if (!NormalGuestObject) return;
    // Written each frame, so that a restored guest can walk on from here; InitPos reads it back.
    NormalGuestObject->Place.SetPositionAndRotation(GetNode().LocalPosition(), GetNode().LocalRotation());
    NormalGuestObject->IsPlaced = true;
    if (currentState == BUYING) NormalGuestObject->BuySeconds += deltaTime;
}

void NormalGuestItem::Interval() {
    // An empty shelf leaves the state as it is, so the next call simply tries again.
    if (currentState == TRY_BUY_SUCCESS) TryBuySuccess();
}

void NormalGuestItem::TryMoveShop() {
    if (currentState == BUS_WAITINT_SHOPPING) TryJoinQueue();
}

void NormalGuestItem::ChangeToBuy() {
    ChangeState(BUYING);
}

void NormalGuestItem::MoveToward() {
    const Vec3 slot = normalGuestSo.GetInQueueAreaPos(NormalGuestObject).Position;
    // Before the first walk `queueSlot` is empty and equals nothing. Afterwards an unchanged place
    // costs no new path.
    if (slot == queueSlot) return;
    queueSlot = slot;
    // A guest still walking keeps its running clip instead of starting it again.
    if (!aiPathFinding->HasDestination()) guestAnim->PlayWalkAnim();
    aiPathFinding->SetDestination(slot);
}

void NormalGuestItem::InitPos() {
    const merrodale::NormalGuestObject& guest = *NormalGuestObject;
    Node& node = GetNode();
    // This test goes first because GetIsInBusWait is true for BUS_GET_DOWN as well.
    if (guest.NormalGuestState == BUS_GET_DOWN) {
        Place(node, normalGuestSo.BusGuestGetDownPos);
    } else if (guest.GetIsInBusWait() || (guest.NormalGuestState == MOVING_TO_BUY && guest.IsFromBus)) {
        node.SetLocalPosition(normalGuestSo.GetBusGuestPos(NormalGuestObject));
    } else if (guest.IsPlaced &&
               (guest.NormalGuestState == MOVING_TO_SHOP || guest.NormalGuestState == MOVING_TO_BUY)) {
        // On its way: it walks on from where it was.
        Place(node, guest.Place);
    } else if (guest.NormalGuestState == MOVING_TO_BUY || guest.NormalGuestState == LEAVING_ANGRY) {
        Place(node, normalGuestSo.GetNormalGuestShopDoorPos());
    } else if (guest.GetIsInShop()) {
        Place(node, normalGuestSo.GetInQueueAreaPos(NormalGuestObject));
        // Noted so that MoveToward does not send a guest to the place where it already stands.
        queueSlot = node.LocalPosition();
    } else {
        Place(node, normalGuestSo.GetNormalGuestBornPos());
    }
}

// Enter may call back in here: BUS_GET_DOWN turns into MOVE_TO_BUS_WAIT within the same call. The
// clip is therefore chosen last, from `currentState` and from the destination that Enter has set.
void NormalGuestItem::ChangeState(NORMAL_GUEST_STATE state) {
    if (state == currentState) return;
    currentState = NormalGuestObject->NormalGuestState = state;
    const bool isBuying = NormalGuestObject->GetIsInBuying();
    // The bar and the bubble hang at the same spot over the head, so random emojis pause while the
    // bar shows.
    zoneRoleEmoji->randomEmoji = !isBuying;
    buyBar->SetActive(isBuying);
    Enter(state);
    PlayAnim();
}

void NormalGuestItem::Enter(NORMAL_GUEST_STATE state) {
    switch (state) {
        case MOVING_TO_SHOP: return aiPathFinding->SetDestination(normalGuestSo.GetNormalGuestShopDoorPos().Position);
        // The guest has to be in the queue before MoveToward asks for its place; otherwise it
        // would be sent to the last slot.
        case MOVING_TO_BUY: normalGuestSo.EnterQueue(NormalGuestObject); return MoveToward();
        case WAITING: return FaceCounter();
        case BUYING: FaceCounter(); return StartBuying();
        case TRY_BUY_SUCCESS: buySlider->value = kReadyToPay; return;
        case LEARVING: zoneRoleEmoji->CloseEmoji(); return Leave();
        case LEAVING_ANGRY: zoneRoleEmoji->SetEmoji(ZoneRoleEmoji::kAngry, kAngrySeconds); return Leave();
        case BUS_GET_DOWN: return ChangeState(MOVE_TO_BUS_WAIT);
        case MOVE_TO_BUS_WAIT: return aiPathFinding->SetDestination(normalGuestSo.GetBusGuestPos(NormalGuestObject));
        case BUS_WAITINT_SHOPPING: return GetNode().SetLocalRotation(kNoRotation);
        case INIT:
        case BUY_SUECCESS: return;
    }
}

void NormalGuestItem::PlayAnim() {
    if (currentState == LEAVING_ANGRY) {
        guestAnim->PlayAngryAnim();
    } else if (IsStanding(currentState) && !aiPathFinding->HasDestination()) {
        guestAnim->PlayIdleAnim();
    } else {
        guestAnim->PlayWalkAnim();
    }
}

void NormalGuestItem::OnMoveEnd() {
    switch (currentState) {
        case MOVING_TO_SHOP:
            if (!TryJoinQueue()) ChangeState(LEAVING_ANGRY);
            return;
        case MOVING_TO_BUY:
            // A buyer in the same queue makes the newcomer wait; ChangeToBuy calls it up later.
            return ChangeState(normalGuestSo.GetNormalGuestIsBuying(NormalGuestObject->NormalGuestArea) ? WAITING
                                                                                                        : BUYING);
        case MOVE_TO_BUS_WAIT: return ChangeState(BUS_WAITINT_SHOPPING);
        case LEARVING:
        case LEAVING_ANGRY: return GetNode().Destroy();
        default:  // It has moved up in its queue.
            FaceCounter();
            return PlayAnim();
    }
}

// Returns false when its own queue and those that GetGuestLeastArea looks at are full: a guest at
// the door then leaves angry, while one from the bus goes on waiting.
bool NormalGuestItem::TryJoinQueue() {
    if (normalGuestSo.CheckNormalAreaIsFull(NormalGuestObject->NormalGuestArea)) {
        const auto [hasRoom, area] = normalGuestSo.GetGuestLeastArea();
        if (!hasRoom) return false;
        normalGuestSo.ChangeArea(NormalGuestObject, area);
    }
    ChangeState(MOVING_TO_BUY);
    return true;
}

void NormalGuestItem::FaceCounter() {
    GetNode().SetLocalRotation(normalGuestSo.GetInQueueAreaPos(NormalGuestObject).Rotation);
}

void NormalGuestItem::StartBuying() {
    zoneRoleEmoji->CloseEmoji();
    const auto workDuration = static_cast<float>(normalGuestSo.GetNormalOrderConsumeTime());
    // A guest who was choosing when the game was last saved goes on choosing.
    const float left = std::max(workDuration - NormalGuestObject->BuySeconds, 0.0f);
    // With a duration of 10 and 4 seconds already spent, 6 are left: the bar starts at 0.97 * (1 -
    // 0.6) = 0.388 and fills evenly in 6 seconds.
    buySlider->value = kReadyToPay * (1 - Fraction(left, workDuration));
    Tween::To(*this, buySlider->value, kReadyToPay, left).SetEase(Ease::Linear);
    After(left, [this] {
        NormalGuestObject->BuySeconds = 0;
        ChangeState(TRY_BUY_SUCCESS);
    });
}

void NormalGuestItem::TryBuySuccess() {
    // Success has already paid, taken the guest out of the queue and marked the record
    // BUY_SUECCESS. `currentState` still differs, and ChangeState brings the two together again.
    if (!normalGuestSo.NormalGuestTryBuy(NormalGuestObject)) return;
    const ZONE_WEED_TYPE product = CommonType::ZONE_STORE_WEED_TYPE_MAP(NormalGuestObject->GetZoneStoreType());
    Node& purchase = SpawnModel(GetNode().Require("hand"), "goods/" + EnumName(product)).GetNode();
    purchase.SetLocalPosition({0, -0.35f, 0});
    purchase.SetLocalScale(0.85f);
    ChangeState(LEARVING);
}

void NormalGuestItem::Leave() {
    aiPathFinding->SetDestination(normalGuestSo.GetNormalGuestDestroyPos().Position);
    // The item's own pointer keeps the record alive, so OnUpdate can go on writing to it during
    // the walk out.
    normalGuestSo.RemoveGuest(NormalGuestObject);
}

}  // namespace merrodale
