/*
 * Ties a store's saved record to what the player sees of it. Initialize binds the record, places
 * the node, works out a position for each unit that can be drawn, and draws the first stack. Later
 * changes to the amount show up only when OnRefresh compares the record with the drawn instances
 * and adds or removes the difference. The floor mark belongs to the world scene, so it is looked
 * up by name and may be absent.
 */
#include "factory/stores/zone_store.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/numbers.h"
#include "engine/render/model_instances.h"
#include "engine/scene/node.h"
#include "factory/machines/world_machine_area_controller.h"
#include "factory/stores/store_tables.h"
#include "factory/stores/zone_store_data.h"
#include "infrastructure/global_data_manager.h"
#include "progression/tutorial/guide_so.h"

namespace merrodale {
namespace {

constexpr float kStandHeight = 0.2f;
constexpr float kOutletHeight = 0.7f;
/// With this many bags on the shelf, the tutorial introduces orders.
constexpr double kBagsThatUnlockOrders = 5;

}  // namespace

// The order matters: the type selects the table row for the steps below, the record must be bound
// before OnRefresh reads it, and MoveTo must set the rotation that InitializeAllProduct uses. Call
// it once per store, because the slots are appended without being cleared.
void ZoneStore::Initialize(ZONE_STORE_TYPE type, const plan::Store& place) {
    ZoneStoreType = type;
    GetNode().SetName(Format("ZoneStore{0}", type));
    // Shares ownership of the record. ZoneStoreData::Reset puts new records in the map, while this
    // store goes on holding the old one.
    ZoneStoreStateObject = needs.globalData.StorageDataSo.ZoneStoreData->ZoneWeedStoreStates.At(type);
    // Promises and locks belong to trips, which start afresh after a load: one read from the file would shut this store
    // for good.
    ZoneStoreStateObject->ClearOccupy(0);
    ZoneStoreStateObject->SetAsUnlocked();

    MoveTo(place.origin.Position(), FromEuler({0, place.stack.yaw, 0}));
    InitializeAllProduct(place);
    OnRefresh(false);
}

void ZoneStore::MoveTo(Vec3 position, Quat rotation) {
    GetNode().SetPosition(position);
    GetNode().SetRotation(rotation);

    // The table's stops have their y along the ground.
    const Quat laidFlat = rotation * FromEuler({90, 0, 0});
    const StoreLayout layout = CommonType::ZONE_STORE_CAPACITY_MAP(ZoneStoreType);
    // The right-hand rotation applies first, so a stop is laid flat and then turned with the
    // store. Only the rotation goes in, not the position, so both points must be worked out again
    // whenever the store turns.
    inPoint = laidFlat * layout.inPoint;
    outPoint = laidFlat * layout.outPoint;
}

// The tutorial checks run even if the shelf was full and nothing was added. The amount is read
// after the attempt, so the bag that raises it from 4 to 5 already counts.
bool ZoneStore::TryIncrAmount() {
    const bool isAdded = ZoneStoreStateObject->TryIncrAmount();
    if (ZoneStoreType == ZONE_STORE_TYPE::ZONE_STORE_ORDER_A_2) {
        needs.guideSo.CheckGuideOrder0();
        if (ZoneStoreStateObject->Capacity() >= kBagsThatUnlockOrders) needs.guideSo.CheckGuideOrder2();
        if (needs.globalData.GetGameLevel() > 0) needs.guideSo.CheckFestival0();
    }
    return isAdded;
}

void ZoneStore::OnRefresh(bool showEffect) {
    if (products == nullptr) return;
    // A fraction of a unit shows as a whole one, so 2.3 draws 3. The limit keeps the index into
    // the slots in range when the store holds more than the stack can show.
    const auto wanted =
        std::min(SaturatingCast<std::size_t>(std::ceil(ZoneStoreStateObject->Capacity())), slots.size());
    auto& shown = products->instances;
    while (shown.size() < wanted) {
        const Vec3 slot = slots[shown.size()];
        shown.push_back({.matrix = glm::translate(Mat4(1), slot)});
        if (showEffect) needs.effectSE.Raise({GAME_EFFECT_TYPE::DROP, products->GetNode().ToWorld(slot)});
    }
    // The loop has already grown the list where needed, so this only ever shortens it, and the
    // units placed last disappear first.
    shown.resize(wanted);
}

void ZoneStore::CheckUsed() {
    const std::string_view markName = CommonType::ZONE_STORE_CAPACITY_MAP(ZoneStoreType).markName;
    const auto* world = WorldMachineAreaController::Instance(GetEngine());
    // If the world is absent the earlier mark is kept; if there is no mark at all, ShowMark does
    // nothing.
    if (!markName.empty() && world != nullptr) SetMark(world->GetNode().Find(markName));
    ShowMark(ZoneStoreStateObject->IsUsed());
}

void ZoneStore::ShowMark(bool isShown) const {
    if (markBG) markBG->SetActive(isShown);
}

void ZoneStore::InitializeAllProduct(const plan::Store& place) {
    const ZONE_WEED_TYPE goods = CommonType::ZONE_STORE_WEED_TYPE_MAP(ZoneStoreType);
    if (goods == ZONE_WEED_TYPE::NULL_) return;

    const StoreLayout layout = CommonType::ZONE_STORE_CAPACITY_MAP(ZoneStoreType);
    const Vec3 step{PRODUCT_MODEL_LENGTH, layout.productHeightOffsett + PRODUCT_MODEL_HEIGHT, PRODUCT_MODEL_WIDTH};
    const int productLayerCount = layout.productAreaLength * layout.productAreaWidth;
    const int productAllCount = productLayerCount * layout.productAreaHeight;
    // Fills along x, then row by row along z, then layer by layer. With a 4 by 3 layer, unit 17 is
    // number 5 of layer 1, which gives x 1, y 1, z 1 and, with no height offset, the position
    // (0.7, 0.65, 0.7).
    for (int i = 0; i < productAllCount; ++i) {
        slots.push_back(Vec3(i % productLayerCount % layout.productAreaLength, i / productLayerCount,
                             i % productLayerCount / layout.productAreaLength) *
                        step);
    }

    // An outlet only ever holds its first unit, so that is what the plan places; any other stack is placed by its
    // middle.
    const bool isOutlet = place.stand == plan::Stand::OUTLET;
    // The last slot of the bottom layer is the corner opposite the first, so half of it is the
    // layer's centre: (2.1, 0, 1.4) / 2 = (1.05, 0, 0.7) for a 4 by 3 layer. Its height is 0, so
    // the stack is not shifted vertically.
    const Vec3 toMiddle = isOutlet ? Vec3(0) : slots[productLayerCount - 1] / 2.0f;
    Node& productRoot = GetNode().AddChild("Products");
    // The middle is measured along the stack's own axes, so it is turned by the store's rotation
    // before it is subtracted.
    productRoot.SetPosition(place.stack.Position(isOutlet ? kOutletHeight : kStandHeight) -
                            GetNode().Rotation() * toMiddle);
    productTemplate = needs.models.Goods(goods);
    products = &productRoot.Add<ModelInstances>(productTemplate);
}

}  // namespace merrodale
