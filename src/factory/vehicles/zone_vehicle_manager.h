#pragma once

#include "factory/vehicles/fleet.h"
#include "infrastructure/scene_singleton.h"

namespace merrodale {

/// One each of VEHICLE_B to VEHICLE_K, in the order of the bays. Daru Direv has no festival, and so no VEHICLE_K.
class ZoneVehicleManager : public SceneSingleton<ZoneVehicleManager, Fleet> {
public:
    ZoneVehicleManager(const ZoneVehicle::Needs& needs, const ZoneTransportSo& zoneTransportSo);

    void OnNormalOrderStateChange(ORDER_STATE state);
    void OnBigOrderStateChange(ORDER_STATE state);

    void OnStart() override;
};

}  // namespace merrodale
