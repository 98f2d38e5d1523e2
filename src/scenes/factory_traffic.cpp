/*
 * Puts the moving parts of a factory on the map: the vehicles in their bays, the shop with its
 * clerks, trucks and guest bus, the passing cars, the investor and the managers' posts. The
 * helpers turn positions from the factory plan into named child nodes, and put a component on that
 * group or on a node above it. Those components that react to the game are then subscribed to
 * channels. Model names pass through one function that dresses them for the current map.
 */
#include "scenes/factory_traffic.h"

#include "engine/animation/model_clips.h"
#include "engine/render/model.h"
#include "engine/scene/listener.h"
#include "factory/figures/dressed.h"
#include "factory/figures/figure_layout.h"
#include "factory/figures/manager_posts.h"
#include "factory/figures/overhead_layout.h"
#include "factory/figures/vip_investor_state.h"
#include "factory/figures/zone_role_emoji.h"
#include "factory/guests/salesclerk.h"
#include "factory/orders/bus_state.h"
#include "factory/orders/order_manager.h"
#include "factory/plan/factory_plan.h"
#include "factory/vehicles/car.h"
#include "factory/vehicles/zone_vehicle_a_manager.h"
#include "factory/vehicles/zone_vehicle_manager.h"
#include "infrastructure/channels/channels.h"
#include "infrastructure/rules.h"
#include "infrastructure/scene_state.h"

namespace merrodale {
namespace {

// The map is read at the moment of the call, so a model keeps the dress of the map that was
// current when the scene was built.
std::string ModelFor(Rules& rules, const std::string& model) {
    return Dressed(model, rules.Get<SceneState>().isInWestWorld);
}

/// A new child of `parent` that has a child for each spot.
Node& AddPoints(Node& parent, std::string name, const std::vector<plan::Spot>& spots) {
    // The children share the name "Point" and follow the order of `spots`, so their index is what
    // tells them apart. `AddBus` relies on this to find a point by its index in the plan.
    Node& group = parent.AddChild(std::move(name));
    for (const plan::Spot& spot : spots)
        spot.AddTo(group, "Point");
    return group;
}

// Takes the base class, so that forklifts and road vehicles get the same subscriptions. What only
// one of the two needs is added by `AddVehicles` afterwards.
void BindFleet(Fleet& fleet, Channels& channels) {
    Listen(channels.intervalVoidSo, fleet, &Fleet::OnInterval);
    Listen(channels.machineTypeBuildSE, fleet, &Fleet::CheckUsed);
    Listen(channels.zoneVehicleUpdatedSE, fleet, &Fleet::OnZoneVehicleUpdate);
    // A change of the speed boost goes through the same handler as an update of a vehicle.
    Listen(channels.speedUpSE, fleet, &Fleet::OnZoneVehicleUpdate);
    Listen(channels.managerLevelUpSE, fleet, &Fleet::OnManagerLevelUp);
    // Both sleep channels lead to the same refresh, so a change in either brings the fleet up to
    // date.
    Listen(channels.noSleepSE, fleet, &Fleet::RefreshWakeUp);
    Listen(channels.sleepStatusUpdatedSE, fleet, &Fleet::RefreshWakeUp);
}

void AddVehicles(Node& root, Rules& rules, Channels& channels) {
    const auto& plan = rules.Get<FactoryPlan>();
    const auto& zoneTransportSo = rules.Get<ZoneTransportSo>();
    // One set of dependencies is handed to both vehicle managers, so a change here reaches the
    // forklifts and the road vehicles alike.
    const ZoneVehicle::Needs needs{
        .vehicleSo = rules.Get<VehicleSo>(),
        .storage = rules.Get<StorageDataSo>(),
        .sceneState = rules.Get<SceneState>(),
        .guideSo = rules.Get<GuideSo>(),
        .eventLog = rules.Get<EventLogManager>(),
        .managerFigures = rules.Get<ManagerFigures>(),
        .uiShowSE = channels.uiShowSE,
        .vechicleWakeUpSE = channels.vehicleWakeUpSE,
        .zoneStoreUpdateSE = channels.zoneStoreUpdatedSE,
        .normalOrderProcessChangeSE = channels.normalOrderProcessChangeSE,
        .bigOrderProcessChangeSE = channels.bigOrderProcessChangeSE,
    };

    auto& forklifts = AddPoints(root, "Forklifts", plan.forkliftBays)
                          .Add<ZoneVehicleAManager>(needs, zoneTransportSo, channels.gameEffectManagerSE);
    BindFleet(forklifts, channels);
    // The forklifts now have two handlers on this channel: the general one from `BindFleet`,
    // registered first, and this one.
    Listen(channels.zoneVehicleUpdatedSE, forklifts, &ZoneVehicleAManager::ReplenishWorkers);

    auto& vehicles = AddPoints(root, "Vehicles", plan.vehicleBays).Add<ZoneVehicleManager>(needs, zoneTransportSo);
    BindFleet(vehicles, channels);
    // Order states go to the road vehicles alone; the forklifts are not told of them.
    Listen(channels.normalOrderStateChangeSE, vehicles, &ZoneVehicleManager::OnNormalOrderStateChange);
    Listen(channels.bigOrderStateChangeSE, vehicles, &ZoneVehicleManager::OnBigOrderStateChange);
}

// Serves the order trucks and the guest bus alike; they differ just in name, route and model.
BusState& AddBus(Node& parent, std::string name, const plan::Route& route, std::string model, Channels& channels) {
    Node& node = parent.AddChild(std::move(name));
    Node& arrival = AddPoints(node, "Arrival", route.arrival);
    // A negative `reverseFrom` leaves the names alone. Otherwise it is the index of an arrival
    // point, which must exist: with 2, the third point is renamed from "Point" to "Back".
    if (route.reverseFrom >= 0) arrival.Child(route.reverseFrom).SetName("Back");
    AddPoints(node, "Leaving", route.leaving);
    return node.Add<BusState>(std::move(model), channels.uiShowSE);
}

void AddShop(Node& root, Rules& rules, Channels& channels) {
    const auto& plan = rules.Get<FactoryPlan>();
    Node& shop = root.AddChild("Shop");
    // The manager is added before its spots, clerks and buses. Its public lists are filled further
    // down, in the order of the plan.
    auto& manager = shop.Add<OrderManager>(OrderManager::Needs{
        .storage = rules.Get<StorageDataSo>(),
        .config = rules.Get<GlobalConfigDataManager>(),
        .sceneState = rules.Get<SceneState>(),
        .orderStateSo = rules.Get<OrderStateSo>(),
        .normalGuestSo = rules.Get<NormalGuestSo>(),
        .zoneStoreManagerSo = rules.Get<ZoneStoreManagerSo>(),
        .gameEffectManagerSE = channels.gameEffectManagerSE,
        .intervalVoidSo = channels.intervalVoidSo,
    });

    plan.shop.born.AddTo(shop, "Born");
    plan.shop.door.AddTo(shop, "ShopDoor");
    plan.shop.exit.AddTo(shop, "Destroy");
    plan.shop.busGuestCorner.AddTo(shop, "BusGuestPos");
    plan.shop.busGetDown.AddTo(shop, "BusGuestGetDownPos");
    AddPoints(shop, "UnPackArea", plan.shop.dropPoints);
    for (const plan::SalesPoint& counter : plan.shop.counters) {
        AddPoints(shop, "Normal", counter.queue);
        // The size before the push is the index of the new clerk, so the first counter gets
        // `clerk_0` and the second `clerk_1`. The name must be worked out before the push, or the
        // numbers would start at 1.
        const std::string model = ModelFor(rules, Format("figures/clerk_{0}", manager.Salesclerks.size()));
        manager.Salesclerks.push_back(&counter.clerk.AddTo(shop, "Salesclerk").Add<Salesclerk>(model));
    }
    for (const plan::Route& route : plan.trucks) {
        const std::string model = ModelFor(rules, Format("vehicles/truck_{0}", manager.orderBuses.size()));
        // The manager holds plain pointers to components that sit on nodes below its own. The
        // trucks are numbered from zero as the clerks are.
        manager.orderBuses.push_back(&AddBus(shop, "OrderBus", route, model, channels));
    }
    // Kept out of `orderBuses`, so it takes no part in the numbering of the trucks.
    manager.guestBus = &AddBus(shop, "GuestBus", plan.bus, ModelFor(rules, "vehicles/bus"), channels);

    // The subscriptions come after the clerks and buses are in place, so that no handler called
    // through them meets half-filled lists.
    Listen(channels.intervalVoidSo, manager, &OrderManager::Interval);
    Listen(channels.normalOrderStateChangeSE, manager, &OrderManager::OnNormalOrderStateChange);
    Listen(channels.orderRefuseSE, manager, &OrderManager::CancelOrRefuseOrder);
    Listen(channels.bigOrderProcessChangeSE, manager, &OrderManager::RefreshBigOrderSlider);
    Listen(channels.normalGuestStateChangeSE, manager, &OrderManager::OnNormalGuestStateChange);
    Listen(channels.machineTypeBuildSE, manager, &OrderManager::OnMachineStateChange);
    Listen(channels.createGuideSE, manager, &OrderManager::CreateGuideGuest);
    Listen(channels.backToWorldOverSE, manager, &OrderManager::BackWorldRefresh);
}

void AddCars(Node& root, Rules& rules) {
    int number = 0;
    for (const auto& route : rules.Get<FactoryPlan>().carRoutes) {
        Node& car = root.AddChild("Car");
        AddPoints(car, "Path", route);
        // The post-increment yields the number before the step, so the models run `car_0`, `car_1`
        // and so on, one for each route. The path is added first, so it is there when the
        // component arrives.
        car.Add<Car>(ModelFor(rules, Format("vehicles/car_{0}", number++)));
    }
}

VipInvestorState::Investor AddInvestorFigure(Node& parent, const std::string& currency, Rules& rules,
                                             Channels& channels) {
    // The currency picks the node name and the model together: "coin" gives the node
    // `investor_coin` and the model `figures/investor_coin`, before dressing. It is also passed to
    // the bubble.
    const std::string name = "investor_" + currency;
    Node& figure = AddFigure(parent, name, ModelFor(rules, "figures/" + name));
    Node& effect = SpawnModel(figure, "figures/spotlight").GetNode();
    ModelClips(effect).Play("loop");
    // The bubble hangs on the effect's node and not directly on the figure, so whatever is done to
    // that node as a whole takes the bubble along.
    AddBubble(effect, kOverHead + 0.4f, currency);
    // These are plain pointers into the tree under `parent`, valid as long as that tree stands.
    // The tap handler keeps a reference to `channels`, which must outlive the figure; a tap asks
    // for the investor's page by raising `uiShowSE`.
    return {.figure = &figure,
            .effect = &effect,
            .mood = &ZoneRoleEmoji::AddTo(figure, false),
            .clickTrigger =
                &MakeTappable(figure, [&channels] { channels.uiShowSE.Raise({.UiType = UI_TYPE::VipInvestor}); })};
}

void AddInvestor(Node& root, Rules& rules, Channels& channels) {
    Node& node = root.AddChild("Investor");
    Node& path = AddPoints(node, "Path", rules.Get<FactoryPlan>().investorPath);
    const auto coin = AddInvestorFigure(node, "coin", rules, channels);
    const auto diamond = AddInvestorFigure(node, "diamond", rules, channels);
    // Both figures are built up front and share one path, and the component is given the two of
    // them together.
    auto& investor = node.Add<VipInvestorState>(rules.Get<StorageDataSo>(), path, coin, diamond);
    Listen(channels.vipInvestorSE, investor, &VipInvestorState::Initialize);
}

/// The plan's posts whose names start with `group`.
template <class Posts>
void AddPosts(Node& root, const std::string& group, Rules& rules, Channels& channels) {
    // Each call makes its own node, so the two groups end up as siblings with the same name.
    Node& node = root.AddChild("Posts");
    for (const plan::Post& post : rules.Get<FactoryPlan>().managerPosts) {
        // This is a prefix match, so a group takes any post whose name continues after it. A post
        // that matches neither group passed by `AddTraffic` gets no node.
        if (post.name.starts_with(group)) post.spot.AddTo(node, post.name);
    }
    // The component is added once the posts are there. The handler is named through
    // `ManagerPosts`, so whatever is given as `Posts` must derive from it.
    Listen(channels.managerLevelUpSE, node.Add<Posts>(rules.Get<ManagerFigures>()), &ManagerPosts::OnManagerLevelUp);
}

}  // namespace

void AddTraffic(Node& root, Rules& rules, Channels& channels) {
    AddVehicles(root, rules, channels);
    AddShop(root, rules, channels);
    AddCars(root, rules);
    AddInvestor(root, rules, channels);
    AddPosts<OrderManagerRoles>(root, "MANAGER_SALE", rules, channels);
    AddPosts<ZoneSuperManager>(root, "MANAGER_SUPER", rules, channels);
}

}  // namespace merrodale
