#pragma once

#include <vector>

#include "factory/plan/factory_plan.h"
#include "infrastructure/enums/town_types.h"

namespace merrodale {

/// Where things stand in the town (assets/worlds/town.json). Every site is laid out alike.
struct ZoneSmallTownAreaSo {
    explicit ZoneSmallTownAreaSo(const AssetLibrary& assets);

    const plan::Spot& Site(SMALL_TOWN_TYPES type) const { return smallTownPos.at(ToInt(type)); }

    std::vector<plan::Spot> smallTownPos;  // in building order
    float siteSize = 0;

    // Within a site.
    glm::vec3 canvasPos{0};                 // the foot of the marker
    plan::Spot guestPos;                    // the middle of the dance floor
    std::vector<plan::Spot> guestChildPos;  // about that
    plan::Spot djPos;
    plan::Spot managerPos;

    /// Its views are the sites', each lifted by `closeUpLift` to clear the building's sheet.
    plan::CameraPlan camera;
    float closeUpLift = 0;

    void Serialize(Archive& archive);
};

}  // namespace merrodale
