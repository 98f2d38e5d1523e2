/*
 * Moves finished goods from three source stores to one order stock as items that ride a belt.
 * OnCheckAndAction takes a unit from a source only if the stock has room for it besides those
 * already riding, then Send starts a pooled item. When the item meets the collider at the end, its
 * callback books the unit into the stock, announces the change and returns the item to the pool.
 */
#include "factory/stores/zone_transport.h"

#include <algorithm>

#include "engine/render/model.h"
#include "engine/scene/node.h"
#include "engine/world/box_collider.h"
#include "engine/world/trigger_body.h"
#include "factory/stores/store_tables.h"
#include "factory/stores/zone_store_data.h"
#include "factory/stores/zone_store_manager.h"
#include "infrastructure/save/storage_data_so.h"
#include "progression/boosts/speed_up_data.h"
#include "ui/widgets/scene_objects_pool.h"

namespace merrodale {
namespace {

constexpr float kBeltHeight = 0.7f;
constexpr Vec3 kItemSize{0.5f};
/// An item is put down this far behind its place when another is passing there.
constexpr float kItemSpacing = 1;

}  // namespace

void ZoneTransportItem::OnCreate() {
    physicsBody = &GetNode().Add<TriggerBody>(kItemSize, std::vector<std::string>{kEndTag});
    physicsBody->entered.Subscribe(*this, [this] {
        physicsBody->velocity = Vec3(0);
        // Emptying the action before running it makes a further contact do nothing, and lets a
        // reused item be given a new action.
        if (const auto land = std::exchange(moveToTargetAction, {})) land();
    });
}

void ZoneTransportItem::OnMove(bool isSpeedUp, std::function<void()> onLanding) {
    moveToTargetAction = std::move(onLanding);
    // The speed is fixed at departure: 2 units a second, or 4 with the boost.
    physicsBody->velocity = GetNode().Forward() * kSpeed * (isSpeedUp ? 2.0f : 1.0f);
}

void ZoneTransport::Initialize(ZONE_TRANSPORT_TYPE type, const plan::Belt& belt, const ZoneStoreManager& stores,
                               std::string itemModel) {
    const TransportStores route = CommonType::ZONE_TRANSPORT_STORE_MAP(type);
    for (std::size_t i = 0; i < route.fromZoneStoreTypes.size(); ++i) {
        // These are plain pointers to records that the ZoneStore objects share in owning, so the
        // stores have to outlive the belt's use of them.
        sources.push_back({stores.At(route.fromZoneStoreTypes[i]).ZoneStoreStateObject.get(),
                           {0, kBeltHeight, belt.spawnDistances.at(i)}});
    }
    target = stores.At(route.targetZoneStoreType).ZoneStoreStateObject.get();
    // What the belt carried when the game was last saved; it had room, for nothing else fills the stock.
    target->IncrAmount(std::exchange(target->onBelt, 0));

    // The centre lies half an item's depth past the belt: 10.25 for a belt of length 10.
    GetNode().AddChild("End").Add<BoxCollider>(kItemSize, Vec3(0, kBeltHeight, belt.length + kItemSize.z / 2),
                                               ZoneTransportItem::kEndTag);
    pools = &GetNode().Add<SceneObjectsPool>([itemModel = std::move(itemModel)](Node& item) {
        Model::AddTo(item, itemModel);
        item.Add<ZoneTransportItem>();
    });
    // Comes last because sending needs the sources, the target and the pool.
    OnCheckAndAction();
}

void ZoneTransport::OnCheckAndAction() {
    for (const Source& source : sources) {
        // Room is tested again for each source, as each Send uses some up, and before the unit is
        // taken, so a unit that cannot travel stays in its store. With one place left, the first
        // source that has goods gets it.
        if (HasRoom() && source.store->TryDecrAmount()) Send(source.spawnPoint);
    }
}

// With 7 in stock, 2 riding and a limit of 10, 9 < 10 lets one more go; then 10 < 10 fails.
bool ZoneTransport::HasRoom() const {
    const auto movingCount = static_cast<double>(movingTrans.size());
    return target->Capacity() + movingCount < static_cast<double>(target->MaxCapacity);
}

void ZoneTransport::Send(Vec3 spawnPoint) {
    const auto isInTheWay = [spawnPoint](const Node* other) {
        return glm::distance(other->LocalPosition(), spawnPoint) < kItemSpacing;
    };
    if (std::ranges::any_of(movingTrans, isInTheWay)) spawnPoint.z -= kItemSpacing;

    Node& item = pools->GetInstance();
    item.SetLocalPosition(spawnPoint);
    movingTrans.push_back(&item);
    ++target->onBelt;
    item.Get<ZoneTransportItem>()->OnMove(storage.SpeedUpData->IsSpeedUp(), [this, &item] {
        // The unit passes from the belt's count to the stock within one callback, so their sum
        // stays the same. Its place was reserved by HasRoom when it was sent.
        --target->onBelt;
        target->TryIncrAmount();
        MoveOverAction(item);
    });
}

void ZoneTransport::MoveOverAction(Node& item) {
    zoneStoreUpdateSE.Raise();
    // The item must leave the list before the pool gets it back, or a reused item could be listed
    // twice and take up room twice.
    std::erase(movingTrans, &item);
    pools->ReturnInstance(item);
}

}  // namespace merrodale
