/*
 * Builds the running part of a factory under one root node and wires it to the game's event
 * channels. Each helper adds child nodes, gives them a manager component whose dependencies come
 * from `rules`, and subscribes that manager's methods, so that after the build control reaches the
 * managers through events. The stores are built before the fields, because the pickers are handed
 * the store manager. The order of subscriptions counts too where two parts answer the same event.
 */
#include "scenes/factory_scene.h"

#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/render/model.h"
#include "engine/scene/listener.h"
#include "factory/cameras/global_camera.h"
#include "factory/cameras/view_camera_so.h"
#include "factory/fields/zone_weed_area_manager.h"
#include "factory/fields/zone_weed_picker_manager.h"
#include "factory/fields/zone_weed_planter_manager.h"
#include "factory/figures/manager_figures.h"
#include "factory/machines/zone_machine_manager.h"
#include "factory/props/conveyor.h"
#include "factory/stores/zone_store_manager.h"
#include "factory/stores/zone_transport.h"
#include "factory/stores/zone_transport_manager.h"
#include "factory/zone_creater.h"
#include "infrastructure/channels/channels.h"
#include "infrastructure/rules.h"
#include "infrastructure/scene_state.h"
#include "modes/festival/site/festival_site_layout.h"
#include "scenes/factory_traffic.h"
#include "scenes/small_town_scene.h"

namespace merrodale {
namespace {

// Returns the store manager so that the pickers can work on the same stores that the belts were
// given.
ZoneStoreManager& AddStores(Node& root, Rules& rules, Channels& channels, FactoryModels models) {
    auto& stores = root.AddChild("Stores").Add<ZoneStoreManager>(
        rules.Get<FactoryPlan>(), rules.Get<ZoneStoreManagerSo>(),
        ZoneStore::Needs{rules.Get<GlobalDataManager>(), rules.Get<GuideSo>(), channels.gameEffectManagerSE, models});
    Listen(channels.machineTypeBuildSE, stores, &ZoneStoreManager::CheckUsed);
    Listen(channels.backToWorldOverSE, stores, &ZoneStoreManager::CheckUsed);
    Listen(channels.zoneWeedAreaPosChangeSE, stores, &ZoneStoreManager::ChangeAreaPos);

    auto& belts = root.AddChild("Belts").Add<ZoneTransportManager>(
        rules.Get<FactoryPlan>(), models, rules.Get<StorageDataSo>(), stores, channels.zoneStoreUpdatedSE);
    constexpr float kSlatSpacing = 0.5f;
    // Distance over speed is the time that an item takes to cover one slat spacing: at a speed of
    // 2 it would be 0.5 / 2 = 0.25. Because it is derived from `kSpeed`, a change of item speed
    // carries over to the slats.
    belts.GetNode().Add<Conveyor>(kSlatSpacing / ZoneTransportItem::kSpeed);

    // The belts go first, so that a unit which they take at once is not also drawn at its machine.
    Listen(channels.zoneStoreUpdatedSE, belts, &ZoneTransportManager::OnCheckAndAction);
    // Registered on the belts' node although the call goes to the stores. The capture refers to
    // the store component itself and not to a local variable, so it still holds after this
    // function returns.
    Listen(belts.GetNode(), channels.zoneStoreUpdatedSE, [&stores] { stores.OnRefresh(); });
    return stores;
}

void AddFields(Node& root, Rules& rules, Channels& channels, FactoryModels models, const ZoneStoreManager& stores) {
    const FactoryPlan& plan = rules.Get<FactoryPlan>();
    auto& globalData = rules.Get<GlobalDataManager>();

    auto& fields = root.AddChild("Fields").Add<ZoneWeedAreaManager>(plan, models, globalData,
                                                                    channels.gameEffectManagerSE, channels.uiShowSE);
    Listen(channels.zoneWeedAreaUnlockedSE, fields, &ZoneWeedAreaManager::CheckLock);
    Listen(channels.weedResearchUpdatedSE, fields, &ZoneWeedAreaManager::InitializeAndResetType);

    // One plot search over the fields serves both crews below, so it has to be made after the
    // fields and before the pickers and planters.
    const ZoneWeedHandlerSo plotSearch(fields, rules.Get<StorageDataSo>());
    auto& pickers = root.AddChild("Pickers").Add<ZoneWeedPickerManager>(
        plan.pickerStart, models, plotSearch,
        ZoneWeedPicker::Needs{globalData, rules.Get<ZoneWeedPickerSo>(), rules.Get<ZoneWeedPickerToolSo>(),
                              rules.Get<GuideSo>(), stores, channels.taskIncrSE, channels.zoneStoreUpdatedSE});
    // The same event drives the planters further down, and their subscription is made after this
    // one.
    Listen(channels.zoneWeedUpdatedSE, pickers, &ZoneWeedPickerManager::ReplenishPickers);

    auto& planters = root.AddChild("Planters")
                         .Add<ZoneWeedPlanterManager>(
                             plan.planterStart, models, plotSearch,
                             ZoneWeedPlanter::Needs{globalData, rules.Get<ZoneWeedPlanterSo>(), channels.taskIncrSE});
    Listen(channels.zoneWeedUpdatedSE, planters, &ZoneWeedPlanterManager::ReplenishPlanters);
}

void AddMachines(Node& root, Rules& rules, Channels& channels, FactoryModels models) {
    // The machines get this callback in place of the figures themselves, so they can ask for a
    // manager at a post without knowing how one is made. The capture refers to the figures held by
    // `rules`, which must therefore outlive the callback.
    const auto placeManager = [&figures = rules.Get<ManagerFigures>()](Node& post, MANAGER_TYPE manager) {
        figures.AddRole(post, manager);
    };
    // Designated initialisers must follow the order in which the struct declares its members, so a
    // new dependency has to be slotted in at its declared place.
    auto& machines = root.AddChild("Machines")
                         .Add<ZoneMachineManager>(ZoneMachineManager::Needs{
                             .plan = rules.Get<FactoryPlan>(),
                             .machineLevelUpSo = rules.Get<MachineLevelUpSo>(),
                             .effectSE = channels.gameEffectManagerSE,
                             .uiShowSE = channels.uiShowSE,
                             .cameraViewChangeSE = channels.cameraViewChangeSE,
                             .machine = {rules.Get<StorageDataSo>(), rules.Get<MachineSo>(), rules.Get<GuideSo>(),
                                         channels.zoneStoreUpdatedSE, models, placeManager},
                         });
    Listen(channels.machineTypeBuildSE, machines, &ZoneMachineManager::OnZoneMachineBuild);
    Listen(channels.machineTypeLevelUpSE, machines, &ZoneMachineManager::OnZoneMachineLevelUp);
    Listen(channels.machineTypeSpeedLevelUpSE, machines, &ZoneMachineManager::OnZoneMachineSpeedLevelUp);
    Listen(channels.speedUpSE, machines, &ZoneMachineManager::OnSpeedUpChanged);
    Listen(channels.zoneMachineUpdatedSE, machines, &ZoneMachineManager::OnZoneMachineUpdated);
    Listen(channels.intervalVoidSo, machines, &ZoneMachineManager::OnZoneMachineIntervalUpdated);
    Listen(channels.managerLevelUpSE, machines, &ZoneMachineManager::OnManagerLevelUp);
    Listen(channels.backToWorldOverSE, machines, &ZoneMachineManager::RefreshAreaMask);
}

/// Here and not in the world scene, so that a town visit leaves the camera where it was.
void AimCamera(Camera& camera, const ViewCameraSo& views) {
    camera.GetNode().SetPosition(views.startPoint);
    camera.GetNode().SetRotation(views.rotation);
    // The world scene gives its camera mover this same constant as the origin size, so the view
    // set here and the mover's idea of it agree.
    camera.orthographicSize = GlobalCamera::kOriginSize;
}

}  // namespace

void BuildFactoryScene(Node& root, Rules& rules, Channels& channels) {
    const FactoryPlan& plan = rules.Get<FactoryPlan>();
    const FactoryModels models(rules.Get<SceneState>().isInWestWorld);
    // The global camera must exist by now, since its instance is dereferenced at once.
    AimCamera(*GlobalCamera::Instance(root.GetEngine())->MainCamera, ViewCameraSo(plan.camera));

    root.AddChild("ZoneCreater")
        .Add<ZoneCreater>(plan, models, rules.Get<GlobalDataManager>(), rules.Get<NormalGuestSo>(),
                          rules.Get<Platform>().Device().memoryMegabytes);
    const ZoneStoreManager& stores = AddStores(root, rules, channels, models);
    AddFields(root, rules, channels, models, stores);
    AddMachines(root, rules, channels, models);
    AddTraffic(root, rules, channels);
    // The town sites and the festival site belong to the main map alone, so a west world build
    // skips both.
    if (!rules.Get<SceneState>().isInWestWorld) AddSmallTownSites(root, rules, channels);
    if (!rules.Get<SceneState>().isInWestWorld) AddFestivalSite(root, rules);
}

}  // namespace merrodale
