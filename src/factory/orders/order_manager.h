#pragma once

#include <memory>
#include <vector>

#include "engine/core/task.h"
#include "factory/guests/normal_guest_object.h"
#include "infrastructure/channels/effect_channels.h"
#include "infrastructure/save/custom_transform.h"
#include "infrastructure/scene_singleton.h"

namespace merrodale {

class BusState;
class Counter;
class GlobalConfigDataManager;
class NormalGuestItem;
class NormalGuestSo;
class OrderStateSo;
class Salesclerk;
class StorageDataSo;
class ZoneStoreManagerSo;
struct SceneState;

/// Puts orders and guests into the world: it ticks both order state machines, sends the trucks and the bus in and out,
/// brings walk-in guests and moves their queues on. It does nothing until the zone start-up has initialised it, and
/// saves nothing of its own.
///
/// The shop's points are the children of its node, told by name: "Born", "ShopDoor", "Destroy", "BusGuestPos" and
/// "BusGuestGetDownPos"; a "Normal" for each counter, over its queue slots; and "UnPackArea", over the trucks' docks.
class OrderManager : public SceneSingleton<OrderManager> {
public:
    struct Needs {
        StorageDataSo& storage;
        const GlobalConfigDataManager& config;
        const SceneState& sceneState;
        OrderStateSo& orderStateSo;
        NormalGuestSo& normalGuestSo;
        ZoneStoreManagerSo& zoneStoreManagerSo;
        GameEffectManagerSE& gameEffectManagerSE;
        /// The tick, which it passes on to the guests that it makes.
        Channel<>& intervalVoidSo;
    };

    explicit OrderManager(const Needs& needs) : needs(needs) {}

    void Initialize();
    /// Finds the counters again, which belong to the world scene and are new after a visit to the town.
    void BackWorldRefresh();
    void Interval();

    /// Calls the bus, with so many guests on board.
    void AddBusNormalGuest(int count);
    /// The tutorial's guest, who turns up at the shop door.
    void CreateGuideGuest();

    void OnNormalOrderStateChange(ORDER_STATE state);
    void OnNormalGuestStateChange(const std::shared_ptr<NormalGuestObject>& guest);
    void OnMachineStateChange(MACHINE_TYPE machine);
    void CancelOrRefuseOrder(int index);
    /// Does nothing unless the big order is being worked.
    void RefreshBigOrderSlider();

    void OnUpdate(float deltaTime) override;

    BusState* guestBus = nullptr;
    /// A truck for each offer, and a clerk for each product.
    std::vector<BusState*> orderBuses;
    std::vector<Salesclerk*> Salesclerks;

private:
    void RecordChildPositions();
    void InitNormalGuest();
    void InitNormalOrderState();
    void InitBigOrderState();
    void InitSalesclerk();
    void InitUnPackZoneStore();
    void OpenCounter(int product);
    void RefreshNormalOrderSlider();
    BusState* TruckOf(int index) const;

    NormalGuestItem& InstantiateItem(std::shared_ptr<NormalGuestObject> guest);
    NormalGuestItem* FigureOf(const std::shared_ptr<NormalGuestObject>& guest) const;
    void RefreshWaitingNormalGuestState();
    Task<> BusGuestGetDown(int busGuestCount);
    Task<> RefreshBusGuests();
    void RedrawShelf(ZONE_STORE_TYPE shelf) const;

    Needs needs;
    bool isInit = false;
    Handle<Counter> counter;
    std::vector<CustomTransform> unPackCustomTransforms;
    /// The guests who have not yet turned to leave.
    std::vector<Handle<NormalGuestItem>> normalOrderObjects;
    /// Seconds since the last walk-in guest.
    float timer = 0;
    Task<> busGuestPass;
};

}  // namespace merrodale
