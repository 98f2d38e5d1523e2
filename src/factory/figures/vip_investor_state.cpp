/*
 * Walks a visiting investor along the path's points to a waiting place, and back again once dealt
 * with. Initialize reads the saved state, and OnUpdate then moves the figure and picks its clip.
 * COMMING goes up the points and ends in WAIT; LEVEL and REFUSE_LEVEL go down them and end in
 * NONE. The path needs at least one point.
 */
#include "factory/figures/vip_investor_state.h"

#include "engine/animation/model_clips.h"
#include "engine/scene/node.h"
#include "factory/figures/zone_role_emoji.h"
#include "infrastructure/save/storage_data_so.h"
#include "ui/widgets/click_trigger.h"

namespace merrodale {
namespace {

using enum VIP_INVESTOR_STATUS;

constexpr float kArrivalDistance = 0.1f;
constexpr Vec3 kStandingAngles{0, 90, 0};

}  // namespace

VipInvestorState::VipInvestorState(StorageDataSo& storage, Node& pathTrans, Investor objVipInvestorCoin,
                                   Investor objVipInvestorDiamond)
    : storage(storage),
      pathTrans(pathTrans),
      objVipInvestorCoin(objVipInvestorCoin),
      objVipInvestorDiamond(objVipInvestorDiamond) {}

void VipInvestorState::Initialize() {
    vipInvestorData = storage.VipInvestorData;
    // A copy: a change made to the saved state elsewhere has no effect here until Initialize runs
    // again.
    currentVipInvestorState = vipInvestorData->VipInvestorState;
    // Forgetting the last clip makes PlayAnim start one afresh and set the click trigger again.
    lastAnimName = {};
    HideAll();
    // An arriving investor starts at the first point, and one in another state at the last. This
    // must precede SetVipInvestor, which places the figure by this index.
    vipInvestorPathTransIndex = currentVipInvestorState == COMMING ? 0 : pathTrans.ChildCount() - 1;
    // In the leaving states the investor chosen earlier, if there is one, stays selected, and
    // SetInvestorLevel shows it again after HideAll.
    if (currentVipInvestorState == COMMING || currentVipInvestorState == WAIT) {
        SetVipInvestor(vipInvestorData->VipInvestorType);
        objSelectVipInvestor->effect->SetActive(currentVipInvestorState == WAIT);
    }
}

void VipInvestorState::OnUpdate(float deltaTime) {
    if (objSelectVipInvestor == nullptr) return;
    if (currentVipInvestorState == COMMING) {
        SetInvestorComming(deltaTime);
    } else if (currentVipInvestorState == LEVEL || currentVipInvestorState == REFUSE_LEVEL) {
        SetInvestorLevel(deltaTime);
    }
    PlayAnim();
}

void VipInvestorState::HideAll() {
    for (const Investor& investor : {objVipInvestorCoin, objVipInvestorDiamond}) {
        investor.figure->SetActive(false);
        investor.effect->SetActive(false);
        investor.mood->CloseEmoji();
    }
}

void VipInvestorState::SetVipInvestor(VIP_INVESTOR_TYPE type) {
    objSelectVipInvestor = type == VIP_INVESTOR_TYPE::COIN ? &objVipInvestorCoin : &objVipInvestorDiamond;
    objSelectVipInvestor->figure->SetActive(true);
    objSelectVipInvestor->figure->SetPosition(pathTrans.Child(vipInvestorPathTransIndex).Position());
    objSelectVipInvestor->figure->SetLocalEuler(kStandingAngles);
}

void VipInvestorState::SetInvestorComming(float deltaTime) {
    if (!WalkToPoint(deltaTime)) return;
    // With three points the index goes 0, 1, 2, and reaching point 2 starts the wait.
    if (vipInvestorPathTransIndex + 1 < pathTrans.ChildCount()) {
        ++vipInvestorPathTransIndex;
        return;
    }
    SetState(WAIT);
    objSelectVipInvestor->figure->SetLocalEuler(kStandingAngles);
    objSelectVipInvestor->effect->SetActive(true);
}

void VipInvestorState::SetInvestorLevel(float deltaTime) {
    // The mood doubles as a mark that leaving has begun, so the figure and emoji are set up once
    // rather than on each frame.
    if (!objSelectVipInvestor->mood->IsShow()) {
        objSelectVipInvestor->figure->SetActive(true);
        objSelectVipInvestor->mood->SetEmoji(
            currentVipInvestorState == LEVEL ? ZoneRoleEmoji::kHappy : ZoneRoleEmoji::kAngry, 0);
    }
    // The index drops only on reaching a point: from 2 it goes to 1, 0 and then -1, which ends the
    // visit.
    if (!WalkToPoint(deltaTime) || --vipInvestorPathTransIndex >= 0) return;
    SetState(NONE);
    HideAll();
}

bool VipInvestorState::WalkToPoint(float deltaTime) {
    Node& figure = *objSelectVipInvestor->figure;
    const Vec3 point = pathTrans.Child(vipInvestorPathTransIndex).Position();
    figure.SetPosition(MoveTowards(figure.Position(), point, moveSpeed * deltaTime));
    // Tested before turning, so the direction is never taken from a point that the figure already
    // stands on.
    if (glm::distance(figure.Position(), point) < kArrivalDistance) return true;
    figure.SetRotation(LookRotation(point - figure.Position()));
    return false;
}

void VipInvestorState::SetState(VIP_INVESTOR_STATUS state) {
    // Writes the working copy and the saved record together, so that they agree after a restart.
    currentVipInvestorState = vipInvestorData->VipInvestorState = state;
}

void VipInvestorState::PlayAnim() {
    if (currentVipInvestorState == COMMING || currentVipInvestorState == LEVEL) PlayAnim("Walk", walkSpeed);
    if (currentVipInvestorState == WAIT) PlayAnim("Speech", speechSpeed);
    if (currentVipInvestorState == REFUSE_LEVEL) PlayAnim("Angry", angrySpeed);
}

void VipInvestorState::PlayAnim(std::string_view name, float speed) {
    // Called on every frame, so without this test the clip would start over each time.
    if (name == lastAnimName) return;
    lastAnimName = name;
    // The investor takes taps only while it waits, as Speech is played in WAIT alone.
    objSelectVipInvestor->clickTrigger->SetEnabled(name == "Speech");
    ClipPlayer& investorAnimation = ModelClips(*objSelectVipInvestor->figure);
    investorAnimation.Play(name);
    investorAnimation.speed = speed;
}

}  // namespace merrodale
