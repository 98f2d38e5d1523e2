#pragma once

#include <memory>
#include <optional>

#include "engine/core/named_enum.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "infrastructure/channels/ui_channels.h"
#include "infrastructure/enums/factory_types.h"

namespace merrodale {

class AIPathFinding;
class AudioSource;
class ClipPlayer;
class EventLogManager;
class GuideSo;
class ManagerFigures;
class ModelInstances;
class SleepIndicator;
class StorageDataSo;
class VehicleSo;
class ZoneForklift;
class ZoneStore;
class ZoneStoreManager;
struct SceneState;
struct VehicleTrip;

NAMED_ENUM(ZONE_VEHICLE_STATE, IDLE, MOVING_TO_PACK_TARGET, WORKING_PACK, WAITING_FOR_UNPACK, MOVING_TO_UNPACK_TARGET,
           WORKING_UNPACK, MOVING_TO_BORN_POINT, SLEEP);

/// One vehicle of the factory. Told where to load or unload, it drives there, moves the goods one at a time and heads
/// back to its bay. It locks the store that it will load at, and promises its load to the one that it will unload at,
/// so that other vehicles choose other work. The types that have a driver manager fall asleep in their bays after a
/// while, until they are tapped. What it carries, and where it is, are saved; the trip itself is not, so after a start
/// it heads home, and is sent to unload on the way.
class ZoneVehicle : public Component {
public:
    /// What all vehicles share.
    struct Needs {
        VehicleSo& vehicleSo;
        StorageDataSo& storage;
        const SceneState& sceneState;
        GuideSo& guideSo;
        EventLogManager& eventLog;
        const ManagerFigures& managerFigures;
        UIShowSE& uiShowSE;
        Channel<VEHICLE_TYPE>& vechicleWakeUpSE;
        Channel<>& zoneStoreUpdateSE;
        Channel<>& normalOrderProcessChangeSE;
        Channel<>& bigOrderProcessChangeSE;
    };

    /// `index` counts the vehicles of the type that came before it.
    ZoneVehicle(const Needs& needs, VEHICLE_TYPE type, const Node& bornPoint, int index = 0);

    /// Builds the vehicle on its node and parks it, awake, in its bay.
    void Initialize();
    /// Takes up the load and the place that were saved, once the stores are there. A load that it may not carry on
    /// with goes back to the store that it came from.
    void ResumeTrip(ZoneStoreManager& stores, bool mayCarryOn);

    void StartWorkPack(ZoneStore& store);
    void StartWorkUnpack(ZoneStore& store);
    void Back() { ChangeState(ZONE_VEHICLE_STATE::MOVING_TO_BORN_POINT); }
    /// Gives back the lock on its pick-up store, if it holds it.
    void UnLockPackArea();
    /// Loses its load, but finishes its trip.
    void ClearProduct();
    /// Loses its load, drops whatever it was doing and drives home.
    void ClearAndToIdle();

    /// Does nothing unless the type is its own and it sleeps.
    void WakeUp(VEHICLE_TYPE type);
    /// For when its manager's level or the no-sleep boost has changed.
    void RefreshManagerWakeUp();
    void RefreshSpeed();
    /// Shows it exactly if its line has a machine.
    void CheckUsed();

    ZONE_VEHICLE_STATE State() const { return currentState; }
    int Load() const { return currentCapacity; }
    bool IsUsed() const { return isUsed; }
    bool IsSleeping() const { return currentState == ZONE_VEHICLE_STATE::SLEEP; }
    /// It has been awake long enough to fall asleep when it is next parked.
    bool IsToSleep() const;
    bool IsFull() const;
    /// VEHICLE_J and VEHICLE_K, which work only for an order and keep their lock between trips.
    bool IsOrderVehicle() const;
    bool IsCanUnpack() const;
    bool IsWaitingForUnpack() const;
    bool IsWaitWork() const;
    bool CheckIsMove() const;

    void OnUpdate(float deltaTime) override;

    const VEHICLE_TYPE ZoneVehicleType;

private:
    void BuildParts();
    void ChangeState(ZONE_VEHICLE_STATE state);
    void OnMoveEnd();
    void OnTap();
    Task<> Pack();
    int UnitsToLoad();
    Task<> Unpack();
    void ReleasePromise();
    void SetLoad(int units);
    void Sleep();
    bool IsAutomated() const;
    bool CanSleep() const;
    void RefreshSleepIndicator();
    void EaseIntoBay(float deltaTime);

    Needs needs;
    const Node& bornPoint;
    const float sleepTime;
    const int index;
    std::shared_ptr<VehicleTrip> trip;
    /// Until then, the saved trip is the last save's.
    bool isResumed = false;

    AIPathFinding* agent = nullptr;
    AudioSource* runAS = nullptr;
    AudioSource* packAS = nullptr;
    ZoneForklift* zoneForklift = nullptr;
    ClipPlayer* driver = nullptr;
    ModelInstances* productAll = nullptr;
    SleepIndicator* sleepUIRoot = nullptr;

    ZONE_VEHICLE_STATE currentState = ZONE_VEHICLE_STATE::SLEEP;
    bool isUsed = true;
    int currentCapacity = 0;
    Handle<ZoneStore> packZoneStore;
    bool isLockPackArea = false;
    Handle<ZoneStore> unpackZoneStore;
    int promisedUnits = 0;
    /// The loading or unloading under way.
    Task<> work;
    float wakeupTime = 0;
    /// How long it has been easing into its bay; absent when it is not.
    std::optional<float> repositionTime;
};

}  // namespace merrodale
