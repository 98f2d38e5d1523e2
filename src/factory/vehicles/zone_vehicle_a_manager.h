#pragma once

#include "factory/vehicles/fleet.h"
#include "infrastructure/channels/effect_channels.h"
#include "infrastructure/scene_singleton.h"

namespace merrodale {

/// The forklifts that bring in the harvest: as many as the player has bought, one to a bay.
class ZoneVehicleAManager : public SceneSingleton<ZoneVehicleAManager, Fleet> {
public:
    ZoneVehicleAManager(const ZoneVehicle::Needs& needs, const ZoneTransportSo& zoneTransportSo,
                        GameEffectManagerSE& effectSE);

    /// Part of the zone start-up; there are no forklifts before it.
    void Initialize();
    /// Adds the forklifts that have been bought since.
    void ReplenishWorkers();

private:
    GameEffectManagerSE& effectSE;
};

}  // namespace merrodale
