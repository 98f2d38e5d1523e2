/*
 * Drives one vehicle through a small state machine. OnUpdate moves it along a single list of
 * waypoints, the way in followed by the way out, and ChangeState does the work of entering a
 * state: visibility, position, clips and timers. A full run goes from NULL_ through COMMING,
 * WAITTING and LEAVING back to NULL_; REFUSE_LEAVING replaces the middle stop and the departure
 * when it is sent off early. OnCreate has to come first, since it sets up the model and path the
 * rest relies on.
 */
#include "factory/orders/bus_state.h"

#include "engine/render/model.h"
#include "engine/scene/node.h"
#include "engine/world/box_collider.h"
#include "factory/props/doors.h"
#include "ui/sound/audio_click_trigger.h"
#include "ui/widgets/click_trigger.h"

namespace merrodale {
namespace {

using enum ORDER_BUS_STATE;

/// How long the driver takes to climb in or out.
constexpr float kClimbSeconds = 0.833f;

}  // namespace

void BusState::OnCreate() {
    allPathTrans = GetNode().Child(0).Children();
    arrivalCount = static_cast<int>(allPathTrans.size());
    // The way out is appended after this search, so a "Back" there does not count. With four
    // waypoints in and three out, arrivalCount is 4, the dock is index 3 and the way out is 4 to
    // 6.
    for (int i = 0; i < arrivalCount; ++i) {
        if (allPathTrans[i]->Name() == "Back") backIndex = i;
    }
    for (Node* waypoint : GetNode().Child(1).Children())
        allPathTrans.push_back(waypoint);

    bus = &SpawnModel(GetNode(), busTemplate).GetNode();
    busWheel = &bus->Add<BusWheel>();
    if (busWheel->isOrderBus()) {
        bus->Add<BoxCollider>(Vec3(2.6f, 3, 6.2f), Vec3(0, 1.5f, 0), kOrderBusTag);
        bus->Add<ClickTrigger>().OnClick.Subscribe(*this, [this] { ClickBus(); });
        bus->Add<AudioClickTrigger>();
    }
    bus->SetActive(false);
}

void BusState::Initialize(ORDER_BUS_STATE state, std::function<void()> onParked) {
    // Stored before the change of state, because starting out parked calls it at once.
    getDownAction = std::move(onParked);
    ChangeState(state);
}

void BusState::BeginComing() {
    ChangeState(COMMING);
}

void BusState::Leaving() {
    if (currentBusStateState == COMMING) return ChangeState(REFUSE_LEAVING);
    if (currentBusStateState != WAITTING) return;
    if (!busWheel->isOrderBus()) return ChangeState(LEAVING);
    // This also cancels an idle clip still due from getting down, which would otherwise cut into
    // the climb.
    PlayCarAnim(CarAnimState::GetIn);
    After(kClimbSeconds, [this] { GetInCarAndLeave(); });
}

void BusState::SetCarState() {
    // With arrivalCount 4, a refused truck looks empty up to index 4 and shows its load from 5.
    const bool isBeforeDock =
        currentBusStateState == COMMING || (currentBusStateState == REFUSE_LEAVING && busAllTransIndex <= arrivalCount);
    busWheel->SetProcess(isBeforeDock ? 0 : process);
}

void BusState::OnUpdate(float deltaTime) {
    if (currentBusStateState == NULL_ || currentBusStateState == WAITTING) return;
    const Node& waypoint = *allPathTrans[busAllTransIndex];
    // With backIndex 2 and arrivalCount 4, it reverses towards waypoints 2 and 3.
    const bool isReversing = backIndex >= 0 && busAllTransIndex >= backIndex && busAllTransIndex < arrivalCount;
    busWheel->ChangeBusFrontWheels(waypoint.Rotation(), isReversing);
    if (!DriveTowards(*bus, waypoint, pace, deltaTime)) return;

    ++busAllTransIndex;
    SetCarState();
    if (currentBusStateState == COMMING && busAllTransIndex == arrivalCount) {
        ChangeState(WAITTING);
    } else if (busAllTransIndex == std::ssize(allPathTrans)) {
        ChangeState(NULL_);
    }
}

void BusState::ChangeState(ORDER_BUS_STATE state) {
    // Whatever the driver was about to do belongs to the state that ends here.
    CancelTimers();
    bus->SetActive(state != NULL_);
    if (state == WAITTING) {
        busAllTransIndex = arrivalCount;
        PlaceAt(*bus, *allPathTrans[arrivalCount - 1]);
        PlayCarAnim(CarAnimState::GetDown);
        idleTimer = After(kClimbSeconds, [this] { PlayCarAnim(CarAnimState::IdleOutCar); });
        // The callback still sees the old state. A load it puts in process is shown by SetCarState
        // below, but a state it set would be overwritten.
        if (getDownAction) getDownAction();
    } else {
        PlayCarAnim(CarAnimState::IdleInCar);
    }
    if (state == NULL_ || state == COMMING) {
        busAllTransIndex = 0;
        process = 0;
        PlaceAt(*bus, *allPathTrans.front());
    }
    currentBusStateState = state;
    SetCarState();
}

void BusState::GetInCarAndLeave() {
    ChangeState(LEAVING);
}

void BusState::ClickBus() {
    if (currentBusStateState != WAITTING) return;
    uiShowSe.Raise({.UiType = UI_TYPE::Order, .UISubType = UI_SUB_TYPE::ORDER_CURRENT_ORDER});
}

void BusState::PlayCarAnim(CarAnimState clip) {
    CancelTimer(idleTimer);
    busWheel->PlayAnim(clip);
}

}  // namespace merrodale
