/*
 * Starts the factory's managers one after another, and between them places the props and the
 * walkable ground of the current layout. The managers are used without a null check, so the scene
 * must already hold them.
 */
#include "factory/zone_creater.h"

#include "engine/navigation/nav_surface.h"
#include "engine/render/model.h"
#include "factory/fields/zone_weed_area_manager.h"
#include "factory/fields/zone_weed_picker_manager.h"
#include "factory/fields/zone_weed_planter_manager.h"
#include "factory/guests/normal_guest_so.h"
#include "factory/machines/zone_machine_manager.h"
#include "factory/orders/order_manager.h"
#include "factory/plan/plan_navigation.h"
#include "factory/stores/zone_store_manager.h"
#include "factory/stores/zone_transport_manager.h"
#include "factory/vehicles/zone_vehicle_a_manager.h"
#include "infrastructure/global_data_manager.h"
#include "progression/rebuild/rebuild_factory_data.h"

namespace merrodale {
namespace {

constexpr int kSmallMemoryMegabytes = 2048;
// Applies up to and including 2048 megabytes.
constexpr int kGuestModelsInSmallMemory = 3;

}  // namespace

bool ZoneCreater::IsInit(Engine& engine) {
    const ZoneCreater* creater = Instance(engine);
    return creater != nullptr && creater->isInit;
}

Task<> ZoneCreater::Initialize() {
    if (isInit) co_return;
    Engine& engine = GetEngine();
    ZoneWeedAreaManager::Instance(engine)->Initialize();
    ZoneWeedPickerManager::Instance(engine)->ReplenishPickers();
    ZoneWeedPlanterManager::Instance(engine)->ReplenishPlanters();
    ZoneMachineManager::Instance(engine)->Initialize();
    ZoneVehicleAManager::Instance(engine)->Initialize();
    // The props and the ground come after the fields, machines and forklifts, but before the
    // stores, transport and orders start.
    Init(CurrentLayout());
    ZoneStoreManager::Instance(engine)->Initialize();
    ZoneTransportManager::Instance(engine)->Initialize();
    OrderManager::Instance(engine)->Initialize();
    normalGuestSo.Initialize(memoryMegabytes <= kSmallMemoryMegabytes ? kGuestModelsInSmallMemory : -1);
    // Set last, so that IsInit stays false while any step is still to come or has thrown.
    isInit = true;
}

ZONE_LAYER_TYPE ZoneCreater::CurrentLayout() const {
    // Checked first, because there the layout doesn't depend on the game level.
    if (globalData.IsInWestWorld()) return ZONE_LAYER_TYPE::HIGH;
    const auto level = static_cast<REBUILD_FACTORY_LEVEL>(globalData.GetGameLevel());
    return globalData.StorageDataSo.RebuildFactoryData->At(level).Layout;
}

// Only adds to the node and removes nothing; the isInit check keeps a finished factory from
// getting its props twice.
void ZoneCreater::Init(ZONE_LAYER_TYPE layout) {
    for (const plan::Prop& prop : plan.Layout(layout)) {
        Model::AddTo(prop.spot.AddTo(GetNode(), prop.model), models.Dressed("props/" + prop.model));
    }
    GetNode().Add<NavSurface>(WalkableGround(plan, layout));
}

}  // namespace merrodale
