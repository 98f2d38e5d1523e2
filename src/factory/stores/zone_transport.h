#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/channel.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "factory/plan/factory_plan.h"

namespace merrodale {

class SceneObjectsPool;
class StorageDataSo;
class TriggerBody;
class ZoneStoreManager;
struct ZoneStoreStateObject;

/// One unit of goods riding a belt, until it touches the belt's end.
class ZoneTransportItem : public Component {
public:
    /// The tag of the collider at the end of a belt.
    static constexpr char kEndTag[] = "PackedCollder";
    /// Units a second, without the boost.
    static constexpr float kSpeed = 2;

    void OnCreate() override;
    /// Sets off along the node's forward direction. A boost that starts or ends on the way changes nothing.
    void OnMove(bool isSpeedUp, std::function<void()> onLanding);

private:
    TriggerBody* physicsBody = nullptr;
    std::function<void()> moveToTargetAction;
};

/// The belt of one packing line, running along its node's +z. It takes what the line's machines have finished and
/// carries it to the order stock, never more than the stock will have room for. What is on the belt is counted in the
/// stock's record, and lands there at the next start.
class ZoneTransport : public Component {
public:
    ZoneTransport(const StorageDataSo& storage, Channel<>& zoneStoreUpdateSE)
        : storage(storage), zoneStoreUpdateSE(zoneStoreUpdateSE) {}

    void Initialize(ZONE_TRANSPORT_TYPE type, const plan::Belt& belt, const ZoneStoreManager& stores,
                    std::string itemModel);
    /// Sends at most one unit from each machine.
    void OnCheckAndAction();

private:
    struct Source {
        ZoneStoreStateObject* store;
        Vec3 spawnPoint;
    };

    bool HasRoom() const;
    void Send(Vec3 spawnPoint);
    void MoveOverAction(Node& item);

    const StorageDataSo& storage;
    Channel<>& zoneStoreUpdateSE;
    SceneObjectsPool* pools = nullptr;
    std::vector<Source> sources;
    ZoneStoreStateObject* target = nullptr;
    /// Oldest first.
    std::vector<Node*> movingTrans;
};

}  // namespace merrodale
