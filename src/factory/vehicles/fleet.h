#pragma once

#include <set>
#include <vector>

#include "engine/scene/node.h"
#include "factory/vehicles/zone_vehicle.h"

namespace merrodale {

class ZoneTransportSo;

/// Owns vehicles and hands out their work every frame. A vehicle served earlier claims its stores first, so the order
/// of service is shuffled once a second, with the two order vehicles always ahead. The children that its node is built
/// with are the parking bays.
class Fleet : public Component {
public:
    /// The drivers of the types in `vehicleManager` get a figure beside their first bay once they are hired.
    Fleet(const ZoneVehicle::Needs& needs, const ZoneTransportSo& zoneTransportSo,
          std::vector<VEHICLE_TYPE> vehicleManager);

    /// The first in the order of service, or null.
    ZoneVehicle* GetSleepVehicle() const;
    ZoneVehicle* GetVehicle(VEHICLE_TYPE type) const;
    const std::vector<ZoneVehicle*>& Vehicles() const { return zoneVehicles; }

    void OnInterval();
    void OnManagerLevelUp();
    void RefreshWakeUp();
    void OnZoneVehicleUpdate();
    void CheckUsed();

    void OnUpdate(float deltaTime) override;

protected:
    /// Takes the bays; call it before anything else is added to the node.
    void TakeBays() { bays = GetNode().Children(); }
    void AddVehicle(VEHICLE_TYPE type, const Node& bay);
    void CheckAllManager();

    ZoneVehicle::Needs needs;
    std::vector<Node*> bays;
    std::vector<ZoneVehicle*> zoneVehicles;

private:
    void NoticeBoosts();
    void Resume(ZoneVehicle& vehicle);
    void CheckManager(VEHICLE_TYPE type, Node& bay);
    bool IsOrderWorked(VEHICLE_TYPE type) const;
    void HandOutDelivery(ZoneVehicle& vehicle) const;
    void HandOutPickUp(ZoneVehicle& vehicle) const;
    ZoneStore& StoreOf(ZONE_STORE_TYPE type) const;

    const ZoneTransportSo& zoneTransportSo;
    std::vector<VEHICLE_TYPE> vehicleManager;
    std::set<VEHICLE_TYPE> managerDic;
    /// The vehicles have taken up their saved trips.
    bool isResumed = false;
    /// As of the last tick.
    bool wasSpeedUp = false;
    bool wasNoSleep = false;
};

}  // namespace merrodale
