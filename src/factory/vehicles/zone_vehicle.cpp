/*
 * Runs one vehicle as a state machine, in which ChangeState is the only function that assigns the
 * state. It sets the agent, the wheels and the sound to match, then starts what the state needs: a
 * drive or a Pack or Unpack task. A drive ends in OnMoveEnd and a task ends by asking for the next
 * state, so a round goes from loading to waiting to unloading to the bay. The two StartWork
 * methods step in from outside, and each claims its store before the drive begins. SetLoad keeps
 * the count, the saved trip and the visible goods in step.
 */
#include "factory/vehicles/zone_vehicle.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/animation/model_clips.h"
#include "engine/audio/audio_source.h"
#include "engine/core/numbers.h"
#include "engine/render/model.h"
#include "engine/render/model_instances.h"
#include "engine/scene/node.h"
#include "engine/world/box_collider.h"
#include "factory/figures/ai_path_finding.h"
#include "factory/figures/manager_figures.h"
#include "factory/machines/machine_data.h"
#include "factory/orders/order_data.h"
#include "factory/orders/product_lines.h"
#include "factory/props/doors.h"
#include "factory/stores/zone_store.h"
#include "factory/stores/zone_store_data.h"
#include "factory/stores/zone_store_manager.h"
#include "factory/vehicles/sleep_indicator.h"
#include "factory/vehicles/vehicle_data.h"
#include "factory/vehicles/vehicle_so.h"
#include "factory/vehicles/vehicle_tables.h"
#include "factory/vehicles/wheels.h"
#include "infrastructure/analytics/event_log_manager.h"
#include "infrastructure/save/storage_data_so.h"
#include "infrastructure/scene_state.h"
#include "progression/boosts/no_sleep_data.h"
#include "progression/tutorial/guide_so.h"
#include "ui/sound/audio_click_trigger.h"
#include "ui/widgets/click_trigger.h"

namespace merrodale {
namespace {

using enum ZONE_VEHICLE_STATE;
using enum VEHICLE_TYPE;

/// Units a second, before upgrades.
constexpr float kForkliftSpeed = 1;
// For every type but VEHICLE_A. The agent is also built with it, until RefreshSpeed applies the
// type's speed ratio.
constexpr float kBaseSpeed = 2.5f;
/// Degrees of turn for each unit driven, so that slow and fast vehicles take a corner alike.
constexpr float kTurnPerUnit = 160;
// The wait before each unit, loading and unloading alike: ten units take 3 seconds.
constexpr float kSecondsPerUnit = 0.3f;
constexpr float kParkingSeconds = 1.5f;
// Units in one layer of the visible load; the next ones go on top.
constexpr int PRODUCT_AREA_LENGTH = 2;
/// Nearer than this to its bay, a vehicle counts as parked.
constexpr float kParkedDistance = 0.1f;

// True if any product line keeps its stock in this store.
bool IsOrderStock(ZONE_STORE_TYPE store) {
    return std::ranges::count(kProductLines, store, &ProductLine::stock) > 0;
}

AudioSource& AddSound(Node& node, std::string clip, bool loops) {
    auto& source = node.Add<AudioSource>();
    source.clip = std::move(clip);
    source.loop = loops;
    source.spatial = true;
    return source;
}

}  // namespace

ZoneVehicle::ZoneVehicle(const Needs& needs, VEHICLE_TYPE type, const Node& bornPoint, int index)
    : ZoneVehicleType(type),
      needs(needs),
      bornPoint(bornPoint),
      sleepTime(CommonType::VEHICLE_SLEEP_TIME(type)),
      index(index) {}

// The parts come before WakeUp, because ChangeState uses the agent, the driver and the sounds
// without checking for null. A new vehicle starts in SLEEP, so this WakeUp really does change the
// state, to IDLE.
void ZoneVehicle::Initialize() {
    GetNode().SetPosition(bornPoint.Position());
    GetNode().SetRotation(bornPoint.Rotation());
    // Bound once: a rebuild gives the map new records before it takes this vehicle away.
    trip = needs.storage.VehicleData->At(ZoneVehicleType).TripOf(index);
    BuildParts();
    needs.vechicleWakeUpSE.Subscribe(*this, [this](VEHICLE_TYPE type) { WakeUp(type); });
    WakeUp(ZoneVehicleType);
    CheckUsed();
    RefreshSpeed();
}

void ZoneVehicle::BuildParts() {
    Node& node = GetNode();
    Node& model = node.AddChild("Model");
    Model::AddTo(model, needs.vehicleSo.VehicleTemplate(ZoneVehicleType));
    zoneForklift = &model.Add<ZoneForklift>();
    driver = &ModelClips(model);
    productAll = &model.Require("load").Add<ModelInstances>("");
    sleepUIRoot = &SleepIndicator::AddTo(node);
    runAS = &AddSound(node, "drive", true);
    packAS = &AddSound(node, VehicleSo::AudioClipPack, false);

    agent = &node.Add<AIPathFinding>(kBaseSpeed, CommonType::ZONE_VEHICLE_PATH_GRAPH_MAP(ZoneVehicleType));
    agent->OnTargetReachedEvent.Subscribe(*this, [this] { OnMoveEnd(); });
    node.Add<BoxCollider>(Vec3(1.5f, 1.8f, 2.4f), Vec3(0, 0.9f, 0), kVehicleTag);
    node.Add<ClickTrigger>().OnClick.Subscribe(*this, [this] { OnTap(); });
    node.Add<AudioClickTrigger>();
}

// Works once; later calls return at the first line. The flag is set before SetLoad runs, since
// SetLoad and OnUpdate write to the saved trip only when it is set.
void ZoneVehicle::ResumeTrip(ZoneStoreManager& stores, bool mayCarryOn) {
    if (std::exchange(isResumed, true)) return;
    // Taken out of the record at once. If the load goes back to its store, the record is left at
    // zero and the same units can't be returned a second time.
    const int load = std::exchange(trip->Load, 0);
    ZoneStore& from = stores.At(trip->From);
    if (trip->IsPlaced) {
        GetNode().SetPosition(trip->Place.Position);
        GetNode().SetRotation(trip->Place.Rotation);
    }
    if (load > 0 && mayCarryOn) {
        // Set before SetLoad, which takes the trip's From out of packZoneStore.
        packZoneStore = from;
        productAll->modelName = from.ProductModel();
        SetLoad(load);
    } else if (load > 0) {
        from.ZoneStoreStateObject->IncrAmount(load);
        from.OnRefresh(false);
    }
    // The way home passes the stores; a loaded vehicle is sent to one as soon as it has room.
    if (glm::distance(GetNode().Position(), bornPoint.Position()) > kParkedDistance) Back();
}

void ZoneVehicle::StartWorkPack(ZoneStore& store) {
    // Must run while packZoneStore still names the old store. An order vehicle may still hold that
    // lock from its last trip, and once the handle changes nothing here could give it back.
    UnLockPackArea();
    packZoneStore = store;
    store.ZoneStoreStateObject->SetAsLocked();
    isLockPackArea = true;
    ChangeState(MOVING_TO_PACK_TARGET);
}

// The promise is remembered apart from the load, because the load shrinks during unloading while
// ReleasePromise has to give back the number that was occupied.
void ZoneVehicle::StartWorkUnpack(ZoneStore& store) {
    unpackZoneStore = store;
    promisedUnits = currentCapacity;
    store.ZoneStoreStateObject->Occupy(promisedUnits);
    ChangeState(MOVING_TO_UNPACK_TARGET);
}

// The exchange clears the flag, so a second call does nothing and can't undo a lock that another
// vehicle has taken since.
void ZoneVehicle::UnLockPackArea() {
    if (std::exchange(isLockPackArea, false)) packZoneStore->ZoneStoreStateObject->SetAsUnlocked();
}

// On the way to unload, the vehicle still drives there: Unpack then finds nothing on board,
// releases the promise and sends it home.
void ZoneVehicle::ClearProduct() {
    SetLoad(0);
    // Only a vehicle with goods on board is ever sent on from there.
    if (currentState == WAITING_FOR_UNPACK) Back();
}

void ZoneVehicle::ClearAndToIdle() {
    // Cancelled first, so that no task goes on moving units after the load is cleared.
    work.Cancel();
    SetLoad(0);
    ReleasePromise();
    Back();
}

// The channel reaches vehicles of other types too, hence the check. Every sleeping vehicle of the
// type wakes, not just the one that was tapped.
void ZoneVehicle::WakeUp(VEHICLE_TYPE type) {
    if (type != ZoneVehicleType || !IsSleeping()) return;
    if (std::ranges::count(CommonType::SLEEP_VEHICLE_TYPES, type) > 0 && !IsAutomated()) {
        needs.eventLog.EventLog(Format("vehicle_{0}_wake_up", EnumName(type)));
    }
    // With the old value IsToSleep could hold again straight away, and the next update would send
    // it back to sleep.
    wakeupTime = 0;
    ChangeState(IDLE);
}

void ZoneVehicle::RefreshManagerWakeUp() {
    if (!CanSleep()) WakeUp(ZoneVehicleType);
    RefreshSleepIndicator();
}

void ZoneVehicle::RefreshSpeed() {
    const float baseSpeed = ZoneVehicleType == VEHICLE_A ? kForkliftSpeed : kBaseSpeed;
    agent->maxSpeed = baseSpeed * static_cast<float>(needs.vehicleSo.GetVehicleInfo(ZoneVehicleType).speedRatio);
    // Below a speed of 2 the turn rate stops falling, so that a slow vehicle still gets round
    // corners. At 2.5 it is 400 degrees a second; at 1 it is 320, not 160.
    agent->turnSpeed = kTurnPerUnit * std::max(agent->maxSpeed, 2.0f);
}

void ZoneVehicle::CheckUsed() {
    const auto& machines = CommonType::VEHICLE_SHOW_MAP(ZoneVehicleType);
    const auto isBuilt = [&](MACHINE_TYPE machine) { return needs.storage.MachineData->At(machine).IsBuilt; };
    // A type without machines in the map is in use from the start; otherwise one built machine is
    // enough.
    isUsed = machines.empty() || std::ranges::any_of(machines, isBuilt);
    SetActive(isUsed);
}

bool ZoneVehicle::IsToSleep() const {
    return sleepTime > 0 && wakeupTime >= sleepTime && CanSleep();
}

bool ZoneVehicle::IsFull() const {
    return currentCapacity >= needs.vehicleSo.GetVehicleInfo(ZoneVehicleType).capacity;
}

bool ZoneVehicle::IsOrderVehicle() const {
    return ZoneVehicleType == VEHICLE_J || ZoneVehicleType == VEHICLE_K;
}

// These are the states with no store trip under way. A vehicle that drives home with goods on
// board counts, so it can be turned round before it reaches its bay.
bool ZoneVehicle::IsCanUnpack() const {
    return currentCapacity > 0 &&
           (currentState == IDLE || currentState == WAITING_FOR_UNPACK || currentState == MOVING_TO_BORN_POINT);
}

bool ZoneVehicle::IsWaitingForUnpack() const {
    return currentCapacity > 0 && currentState == WAITING_FOR_UNPACK;
}

// A vehicle that is due to sleep takes no new work, even on its way home; otherwise it might never
// get to its bay to rest.
bool ZoneVehicle::IsWaitWork() const {
    return (currentState == IDLE || currentState == MOVING_TO_BORN_POINT) && !IsToSleep();
}

bool ZoneVehicle::CheckIsMove() const {
    return currentState == MOVING_TO_PACK_TARGET || currentState == MOVING_TO_UNPACK_TARGET ||
           currentState == MOVING_TO_BORN_POINT;
}

void ZoneVehicle::OnUpdate(float deltaTime) {
    if (repositionTime) EaseIntoBay(deltaTime);
    // Before ResumeTrip the vehicle stands in its bay, and recording that would overwrite the
    // saved place that ResumeTrip has yet to read.
    if (isResumed) {
        trip->Place.SetPositionAndRotation(GetNode().Position(), GetNode().Rotation());
        trip->IsPlaced = true;
    }
    if (!sleepUIRoot->IsCounting()) return;
    wakeupTime += deltaTime;
    sleepUIRoot->SetTiredness(wakeupTime / sleepTime);
    // The time may run out during a trip, but sleep waits until the vehicle is idle. OnMoveEnd
    // makes the same test on arrival.
    if (currentState == IDLE && IsToSleep()) Sleep();
}

void ZoneVehicle::ChangeState(ZONE_VEHICLE_STATE state) {
    // Asking for the current state again changes nothing, so a repeated Back doesn't restart the
    // drive.
    if (state == currentState) return;
    if (currentState == SLEEP) driver->Stop();
    currentState = state;
    agent->canMove = CheckIsMove();
    if (CheckIsMove()) {
        // Otherwise a vehicle called away while it is still easing in would be pulled back towards
        // its bay.
        repositionTime.reset();
        zoneForklift->StartMove();
        if (!runAS->IsPlaying()) runAS->Play();
    } else {
        zoneForklift->Stop();
        runAS->Stop();
    }

    switch (state) {
        case IDLE: return RefreshSleepIndicator();
        case SLEEP: driver->Play("Sleep"); return RefreshSleepIndicator();
        case MOVING_TO_PACK_TARGET: return agent->SetDestination(packZoneStore->GetNode(), packZoneStore->outPoint);
        case WORKING_PACK: work = Pack(); return;
        case WAITING_FOR_UNPACK:
            // Once loaded, most types let others use the store. An order vehicle keeps it for its
            // next trip.
            if (!IsOrderVehicle()) UnLockPackArea();
            return;
        case MOVING_TO_UNPACK_TARGET:
            return agent->SetDestination(unpackZoneStore->GetNode(), unpackZoneStore->inPoint);
        case WORKING_UNPACK: work = Unpack(); return;
        case MOVING_TO_BORN_POINT: return agent->SetDestination(bornPoint.Position());
    }
}

void ZoneVehicle::OnMoveEnd() {
    if (currentState == MOVING_TO_PACK_TARGET) return ChangeState(WORKING_PACK);
    if (currentState == MOVING_TO_UNPACK_TARGET) return ChangeState(WORKING_UNPACK);
    if (currentState != MOVING_TO_BORN_POINT) return;
    // Zero starts the easing, since OnUpdate asks whether a value is present, not whether it is
    // above zero. IDLE and SLEEP both let it run on.
    repositionTime = 0;
    if (IsToSleep()) return Sleep();
    ChangeState(IDLE);
}

void ZoneVehicle::OnTap() {
    if (IsSleeping()) return needs.vechicleWakeUpSE.Raise(ZoneVehicleType);
    if (ZoneVehicleType == VEHICLE_K) return needs.managerFigures.OpenPage(MANAGER_TYPE::MANAGER_WORKSHOP_4);
    // Needs the vehicle tabs of UI_SUB_TYPE to stand in the same order as VEHICLE_TYPE.
    const auto tab = static_cast<UI_SUB_TYPE>(ToInt(UI_SUB_TYPE::MACHINE_TAB_VEHICLE_A) + ToInt(ZoneVehicleType));
    needs.uiShowSE.Raise({.UiType = UI_TYPE::Machine, .UISubType = tab});
}

Task<> ZoneVehicle::Pack() {
    // This scene may be going; or it may stay, as it does through a visit to the town.
    while (needs.sceneState.isUnLoadScene)
        co_await NextFrame();

    if (ZoneVehicleType == VEHICLE_K) SetLoad(0);
    productAll->modelName = packZoneStore->ProductModel();
    // Counted once, before the first unit. Zero or less skips the loop, and a store that runs out
    // ends it early with what is already on board.
    for (int left = UnitsToLoad(); left > 0; --left) {
        co_await Delay(kSecondsPerUnit);
        if (!packZoneStore->ZoneStoreStateObject->TryDecrAmount()) break;
        SetLoad(currentCapacity + 1);
        packZoneStore->OnRefresh(false);
        packAS->Play();
    }
    if (IsOrderStock(packZoneStore->ZoneStoreType)) needs.zoneStoreUpdateSE.Raise();
    // Without goods there is nothing to wait for, so even an order vehicle gives up its lock here.
    if (currentCapacity == 0) UnLockPackArea();
    ChangeState(currentCapacity > 0 ? WAITING_FOR_UNPACK : MOVING_TO_BORN_POINT);
}

/// A full trip, but no more than an order can still take.
int ZoneVehicle::UnitsToLoad() {
    auto wanted = static_cast<double>(needs.vehicleSo.GetVehicleInfo(ZoneVehicleType).capacity);
    if (ZoneVehicleType == VEHICLE_K) {
        const ZoneStoreStateObject& workshop =
            needs.storage.ZoneStoreData->At(ZONE_STORE_TYPE::ZONE_STORE_WORKSHOP_WEED);
        wanted = std::min(wanted, static_cast<double>(workshop.MaxCapacity) - workshop.Capacity());
    } else if (ZoneVehicleType == VEHICLE_J) {
        const auto order = needs.storage.OrderData->GetCurrentOrder();
        const OrderNeed need = order ? order->GetNeedTypeAndCount() : OrderNeed();
        // With a capacity of 10, a target of 50, 46 delivered and 1 on board, wanted is 4 and the
        // result is 3.
        wanted = std::min<double>(wanted, need.target - need.delivered);
    }
    return SaturatingCast(wanted) - currentCapacity;
}

Task<> ZoneVehicle::Unpack() {
    while (currentCapacity > 0) {
        // A full store also ends the loop, and the rest stays on board. Say 10 were promised and 6
        // fitted: all 10 are released below, and with 4 left IsCanUnpack holds on the way home.
        co_await Delay(kSecondsPerUnit);
        // A completed order may have taken the load meanwhile.
        if (currentCapacity == 0 || !unpackZoneStore->TryIncrAmount()) break;
        if (unpackZoneStore->ZoneStoreType == ZONE_STORE_TYPE::ZONE_STORE_WORKSHOP_WEED) {
            ++needs.storage.OrderData->BigOrderObject->CurrentWeedCount;
        }
        SetLoad(currentCapacity - 1);
        unpackZoneStore->OnRefresh(true);
        packAS->Play();
    }
    ReleasePromise();
    if (ZoneVehicleType == VEHICLE_K) needs.bigOrderProcessChangeSE.Raise();
    if (ZoneVehicleType == VEHICLE_J) needs.normalOrderProcessChangeSE.Raise();
    Back();
}

// Sets the promise to zero as it gives it back, so that a second call releases nothing.
void ZoneVehicle::ReleasePromise() {
    if (promisedUnits > 0) unpackZoneStore->ZoneStoreStateObject->ClearOccupy(std::exchange(promisedUnits, 0));
}

void ZoneVehicle::SetLoad(int units) {
    currentCapacity = units;
    // Until the trip is resumed, the record still holds the last save's load, which must not be
    // overwritten.
    if (isResumed) {
        trip->Load = units;
        if (packZoneStore) trip->From = packZoneStore->ZoneStoreType;
    }
    productAll->instances.clear();
    for (int i = 0; i < units; ++i) {
        // Whole-number division gives the layer and the remainder the place in it. For i = 5 that
        // is layer 2, place 1: 1.3 up and 0.7 along.
        const Vec3 place = Vec3(0, i / PRODUCT_AREA_LENGTH, i % PRODUCT_AREA_LENGTH) * Vec3(0, 0.65f, 0.7f);
        productAll->instances.push_back({.matrix = glm::translate(Mat4(1), place)});
    }
}

void ZoneVehicle::Sleep() {
    ChangeState(SLEEP);
    needs.guideSo.CheckVehicleSleep(ZoneVehicleType);
    // A sleeper takes no work, so a lock it kept would close the store to others until it woke.
    UnLockPackArea();
}

bool ZoneVehicle::IsAutomated() const {
    return needs.vehicleSo.GetVehicleInfo(ZoneVehicleType).automate;
}

// Whether it may tire at all, whatever the time: a sleep time of zero, the boost or automation
// each rule it out.
bool ZoneVehicle::CanSleep() const {
    return sleepTime > 0 && !needs.storage.NoSleepData->IsNoSleep() && !IsAutomated();
}

void ZoneVehicle::RefreshSleepIndicator() {
    if (CanSleep()) {
        sleepUIRoot->Show(IsSleeping());
    } else {
        sleepUIRoot->Hide();
    }
}

void ZoneVehicle::EaseIntoBay(float deltaTime) {
    const float share = std::min(*repositionTime / kParkingSeconds, 1.0f);
    Node& node = GetNode();
    // The share applies to the gap that is left, not to the whole way, so the pull grows: at 0.75
    // seconds one step closes half of what remains.
    node.SetPosition(Lerp(node.Position(), bornPoint.Position(), share));
    node.SetRotation(Lerp(node.Rotation(), bornPoint.Rotation(), share));
    *repositionTime += deltaTime;
    if (*repositionTime >= kParkingSeconds) repositionTime.reset();
}

}  // namespace merrodale
