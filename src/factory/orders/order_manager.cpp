/*
 * Turns the order and guest records into things that move in the shop: trucks, a bus, guest
 * figures, clerks and shelves. Initialize comes first, since it finds the counters and records the
 * poses that later steps index into, and most entry points return until it has run. After that,
 * Interval polls OrderStateSo and moves the queues, OnUpdate times the walk-in guests, and the
 * On...Change handlers answer state changes by driving the trucks and figures. The records stay in
 * the save and the guest objects, and the list kept here holds only handles to the figures.
 */
#include "factory/orders/order_manager.h"

#include <algorithm>

#include "engine/scene/listener.h"
#include "factory/guests/normal_guest_item.h"
#include "factory/guests/normal_guest_so.h"
#include "factory/guests/salesclerk.h"
#include "factory/machines/machine_data.h"
#include "factory/orders/bus_state.h"
#include "factory/orders/order_data.h"
#include "factory/orders/order_state_so.h"
#include "factory/orders/product_lines.h"
#include "factory/props/counter.h"
#include "factory/stores/zone_store.h"
#include "factory/stores/zone_store_data.h"
#include "factory/stores/zone_store_manager.h"
#include "factory/stores/zone_store_manager_so.h"
#include "infrastructure/config/global_config_data_manager.h"
#include "infrastructure/save/storage_data_so.h"
#include "infrastructure/scene_state.h"
#include "progression/tutorial/guide_data.h"

namespace merrodale {
namespace {

using enum ORDER_STATE;

/// A whole busload steps off in this time, and then joins the queues one after another.
constexpr float kGetDownSeconds = 2;
// The pause before each waiting bus guest tries to join a queue, so a pass over ten guests takes
// about 2 seconds.
constexpr float kBusGuestGap = 0.2f;

// The pose is relative to the parent node. A queue slot is therefore relative to its "Normal"
// node, and a dock to "UnPackArea", not to the shop.
CustomTransform PoseOf(const Node& node) {
    return {node.LocalPosition(), node.LocalRotation()};
}

// Keeps the order of the children, because callers use the position as an index: the dock at
// position 2 belongs to the offer with OrderIndex 2.
std::vector<CustomTransform> ChildPosesOf(const Node& node) {
    std::vector<CustomTransform> poses;
    for (const Node* child : node.Children())
        poses.push_back(PoseOf(*child));
    return poses;
}

}  // namespace

// The order matters. The docks must be recorded before InitNormalOrderState moves a store to one,
// and the counters must be found before InitSalesclerk shows them. The flag goes up first because
// resuming the big order can complete it and raise state changes, which the handlers ignore while
// it is down.
void OrderManager::Initialize() {
    isInit = true;
    BackWorldRefresh();
    RecordChildPositions();
    InitNormalGuest();
    InitNormalOrderState();
    InitBigOrderState();
    InitSalesclerk();
}

// The world scene may have no counter at the moment, so the handle can be empty and OpenCounter
// tests it again.
void OrderManager::BackWorldRefresh() {
    counter = Counter::Instance(GetEngine());
    if (counter) counter->Initialize();
}

// The record is held by reference, so each test sees what the step before it did. A state of NULL_
// can become WAITING_NEW and have its countdown read within the same tick. COMPLETE is not ticked,
// because it lasts until the reward is claimed.
void OrderManager::Interval() {
    if (!isInit) return;
    const OrderData& orders = *needs.storage.OrderData;
    if (orders.OrderState == NULL_) needs.orderStateSo.CheckCouldBeginNewNormalOrder();
    if (orders.OrderState == WAITING_NEW) needs.orderStateSo.GetWaitingNewNormalOrderTime();
    if (orders.OrderState == AGREE_WORKING) RefreshNormalOrderSlider();
    // Besides resuming the big order at start-up, this is its regular tick.
    InitBigOrderState();
    // A new pass starts only when the last one has ended. Passes take longer than a tick when many
    // guests wait, and overlapping ones would prompt the same guest twice.
    if (busGuestPass.IsDone()) busGuestPass = RefreshBusGuests();
    RefreshWaitingNormalGuestState();
}

void OrderManager::AddBusNormalGuest(int count) {
    guestBus->Initialize(ORDER_BUS_STATE::COMMING, [this, count] { BusGuestGetDown(count); });
}

void OrderManager::CreateGuideGuest() {
    if (!isInit) return;
    const NormalGuestItem& guest =
        InstantiateItem(needs.normalGuestSo.AddNormalGuest(NORMAL_GUEST_STATE::MOVING_TO_BUY));
    needs.gameEffectManagerSE.Raise({GAME_EFFECT_TYPE::SHOW, guest.GetNode().Position()});
}

// Fresh offers reset all the trucks, since any of them may be chosen next. Later states concern
// only the truck at OrderIndex, which AgreeOneOrder stores before it raises the state.
void OrderManager::OnNormalOrderStateChange(ORDER_STATE state) {
    if (!isInit) return;
    if (state == WAITING_AGREE) {
        for (BusState* truck : orderBuses)
            truck->Initialize(ORDER_BUS_STATE::NULL_);
    }
    if (BusState* truck = TruckOf(needs.storage.OrderData->OrderIndex)) {
        if (state == AGREE_WORKING) {
            // The store has to be at the dock before its truck sets out for it.
            InitUnPackZoneStore();
            truck->BeginComing();
        }
        if (state == COMPLETE || state == CANCEL) truck->Leaving();
        // OrderStateSo sets its own progress to 0 before it raises COMPLETE, so the full load is
        // written to the truck directly.
        if (state == COMPLETE) truck->process = 1;
    }
    // CANCEL is only passed through: this moves on to WAITING_NEW, or to NULL_ while no order can
    // be opened. CancelNormalOrder has already restarted the wait by then.
    if (state == CANCEL) needs.orderStateSo.CheckCouldBeginNewNormalOrder();
}

// A guest has no figure here before it is instantiated or once it has turned to leave, and such
// changes are ignored.
void OrderManager::OnNormalGuestStateChange(const std::shared_ptr<NormalGuestObject>& guest) {
    NormalGuestItem* figure = FigureOf(guest);
    if (figure == nullptr) return;
    if (guest->NormalGuestState == NORMAL_GUEST_STATE::BUY_SUECCESS) {
        RedrawShelf(guest->GetZoneStoreType());
        needs.gameEffectManagerSE.Raise({GAME_EFFECT_TYPE::REWARD, figure->GetNode().Position() + kForward,
                                         needs.config.GetCoinIcon(), guest->rewardCount});
        // The sale may have freed the counter, so the queue moves on now and not at the next tick.
        RefreshWaitingNormalGuestState();
    } else if (guest->GetIsLeaving()) {
        // Takes the guest off the list only. The figure itself is not destroyed here and can still
        // walk out.
        std::erase(normalOrderObjects, Handle(figure));
    }
}

// Only the first machine of a product line opens a counter, and other machines are ignored.
void OrderManager::OnMachineStateChange(MACHINE_TYPE machine) {
    const auto line = std::ranges::find(kProductLines, machine, &ProductLine::firstMachine);
    if (line == kProductLines.end()) return;
    // Guests can buy at once, and the one gap gives the shelf's vehicle its first trip.
    ZoneStoreStateObject& shelf = needs.storage.ZoneStoreData->At(line->shelf);
    // A shelf for 20 starts with 19. The lower bound of 0 keeps a shelf without capacity from
    // starting at -1.
    shelf.CurrentCapacity.Reset(static_cast<double>(std::max<std::int64_t>(shelf.MaxCapacity - 1, 0)));
    RedrawShelf(line->shelf);
    // The place in kProductLines is the product's number, by which both the clerks and the
    // counters are indexed.
    OpenCounter(static_cast<int>(line - kProductLines.begin()));
}

void OrderManager::CancelOrRefuseOrder(int index) {
    if (BusState* truck = TruckOf(index)) truck->Leaving();
}

void OrderManager::RefreshBigOrderSlider() {
    if (needs.storage.OrderData->BigOrderState == AGREE_WORKING) needs.orderStateSo.GetCurrentBigOrderSlider();
}

// The gap between walk-in guests follows from the rate: with random at 0.5 and a count of 4, it is
// 6 a minute, so one comes once more than 10 seconds have passed. The rate is tested before the
// division, as it may be 0. The timer runs on meanwhile, so a guest can appear as soon as the rate
// rises. It restarts at 0 without carrying time over, so a long frame brings one guest and not
// several.
void OrderManager::OnUpdate(float deltaTime) {
    if (!isInit || !needs.storage.GuideData->CanGuideOrder0) return;
    NormalGuestSo& guests = needs.normalGuestSo;
    timer += deltaTime;
    const float guestsPerMinute = (guests.random + 1) * static_cast<float>(guests.GetNormalOrderSecondGuestCount());
    if (guestsPerMinute <= 0 || timer <= 60 / guestsPerMinute) return;
    timer = 0;
    guests.ChangeNormalShowRandom();
    InstantiateItem(guests.AddNormalGuest(NORMAL_GUEST_STATE::MOVING_TO_SHOP));
}

void OrderManager::RecordChildPositions() {
    NormalGuestSo& guests = needs.normalGuestSo;
    guests.BornTransform = PoseOf(GetNode().Require("Born"));
    guests.ShopDoorTransform = PoseOf(GetNode().Require("ShopDoor"));
    guests.DestroyTransform = PoseOf(GetNode().Require("Destroy"));
    guests.BusGuestPosBase = PoseOf(GetNode().Require("BusGuestPos"));
    guests.BusGuestGetDownPos = PoseOf(GetNode().Require("BusGuestGetDownPos"));
    // Cleared first, so that recording again does not add the counters twice. They are then stored
    // in child order.
    guests.InitializedTransforms.clear();
    for (const Node* child : GetNode().Children()) {
        if (child->Name() == "Normal") guests.InitializedTransforms.push_back({PoseOf(*child), ChildPosesOf(*child)});
    }
    unPackCustomTransforms = ChildPosesOf(GetNode().Require("UnPackArea"));
}

void OrderManager::InitNormalGuest() {
    needs.normalGuestSo.InitNormalGuest();
    // A copy, since a guest may turn to leave at once.
    const auto saved = needs.storage.OrderData->NormalGuestObjects;
    for (const auto& guest : saved)
        InstantiateItem(guest);
}

// After a load, the truck of an accepted order is put straight into its waiting state, where a
// newly agreed one has to drive in. This includes an order that is still queued behind the big
// one.
void OrderManager::InitNormalOrderState() {
    const OrderData& orders = *needs.storage.OrderData;
    BusState* truck = TruckOf(orders.OrderIndex);
    if (truck && (orders.OrderState == AGREE_WORKING || orders.OrderState == QUEUE_WAIT)) {
        truck->Initialize(ORDER_BUS_STATE::WAITTING);
    }
    InitUnPackZoneStore();
}

// The default case also receives WAITING_AGREE and QUEUE_WAIT, which CheckCouldBeginNewBigOrder
// leaves as they are.
void OrderManager::InitBigOrderState() {
    switch (needs.storage.OrderData->BigOrderState) {
        case WAITING_NEW: needs.orderStateSo.GetWaitingBigOrderTime(); return;
        case AGREE_WORKING: return needs.orderStateSo.GetCurrentBigOrderSlider();
        default: return needs.orderStateSo.CheckCouldBeginNewBigOrder();
    }
}

// Opens the counters of lines that were built earlier, without touching their stock. Lines built
// during play come through OnMachineStateChange, which also fills the shelf.
void OrderManager::InitSalesclerk() {
    for (int product = 0; product < std::ssize(kProductLines); ++product) {
        if (needs.storage.MachineData->At(kProductLines[product].firstMachine).IsBuilt) OpenCounter(product);
    }
}

/// Moves the store that the accepted order is counted in to the dock of its truck.
void OrderManager::InitUnPackZoneStore() {
    const auto order = needs.orderStateSo.GetCurrentOrder();
    if (!order) return;
    needs.zoneStoreManagerSo.ChangeTargetPos(kProductLines.at(order->OrderTypeIndex).truck,
                                             unPackCustomTransforms.at(needs.storage.OrderData->OrderIndex));
}

void OrderManager::OpenCounter(int product) {
    Salesclerks.at(product)->Initialize();
    if (counter) counter->ShowCounter(product);
}

// The slider comes first because it recomputes OrderProcess, which the truck then shows.
void OrderManager::RefreshNormalOrderSlider() {
    needs.orderStateSo.GetCurrentSlider();
    if (BusState* truck = TruckOf(needs.storage.OrderData->OrderIndex)) {
        truck->process = needs.orderStateSo.OrderProcess;
        truck->SetCarState();
    }
}

// Gives null for an index without a truck, such as -1, so callers must test the result.
BusState* OrderManager::TruckOf(int index) const {
    return index >= 0 && index < std::ssize(orderBuses) ? orderBuses[index] : nullptr;
}

// The figure joins the list before Initialize, since a guest may change state while it starts up
// and the handler looks for it there. The returned reference does not depend on the list, which
// holds only handles.
NormalGuestItem& OrderManager::InstantiateItem(std::shared_ptr<NormalGuestObject> guest) {
    NormalGuestItem& figure = NormalGuestItem::AddTo(GetNode(), needs.normalGuestSo, needs.sceneState.isInWestWorld);
    Listen(needs.intervalVoidSo, figure, &NormalGuestItem::Interval);
    normalOrderObjects.emplace_back(figure);
    figure.Initialize(std::move(guest));
    return figure;
}

// Compares the pointers, not the contents, so two guests with equal data are still told apart.
NormalGuestItem* OrderManager::FigureOf(const std::shared_ptr<NormalGuestObject>& guest) const {
    const auto found = std::ranges::find_if(normalOrderObjects,
                                            [&](const auto& figure) { return figure->NormalGuestObject == guest; });
    return found != normalOrderObjects.end() ? found->Get() : nullptr;
}

/// At each free counter the first in line starts buying and the rest move up.
void OrderManager::RefreshWaitingNormalGuestState() {
    using enum NORMAL_GUEST_STATE;
    for (const auto& [area, queue] : needs.normalGuestSo.normalGuestQueue) {
        // The test for an empty queue must come first, since front() needs an element.
        if (queue.empty() || needs.normalGuestSo.GetNormalGuestIsBuying(area)) continue;
        if (queue.front()->NormalGuestState == MOVING_TO_BUY) return;
        FigureOf(queue.front())->ChangeToBuy();
        for (const auto& guest : queue)
            FigureOf(guest)->MoveToward();
    }
}

// All the guests are added to the data at once, but their figures appear one by one. With 4 guests
// the gap is 0.5 seconds: the first appears without a delay and the last after 1.5 seconds.
Task<> OrderManager::BusGuestGetDown(int busGuestCount) {
    // The bus calls this as it parks, and cannot be told to leave until it has.
    co_await NextFrame();
    const auto busGuest = needs.normalGuestSo.AddBusNormalGuest(busGuestCount);
    for (std::size_t busGuestIndex = 0; busGuestIndex < busGuest.size(); ++busGuestIndex) {
        if (busGuestIndex > 0) co_await Delay(kGetDownSeconds / static_cast<float>(busGuestCount));
        InstantiateItem(busGuest[busGuestIndex]);
    }
    guestBus->Leaving();
}

Task<> OrderManager::RefreshBusGuests() {
    // The pass works on its own copy, because guests can join or leave the shared list during the
    // pauses.
    auto waiting = normalOrderObjects;
    std::erase_if(waiting, [](const auto& figure) { return !figure->NormalGuestObject->GetIsInBusWait(); });
    for (const Handle<NormalGuestItem>& figure : waiting) {
        co_await Delay(kBusGuestGap);
        figure->TryMoveShop();
    }
}

void OrderManager::RedrawShelf(ZONE_STORE_TYPE shelf) const {
    ZoneStoreManager::Instance(GetEngine())->At(shelf).OnRefresh(false);
}

}  // namespace merrodale
