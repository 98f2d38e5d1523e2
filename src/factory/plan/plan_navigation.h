#pragma once

#include "engine/navigation/nav_graph.h"
#include "infrastructure/enums/factory_types.h"

namespace merrodale {

struct FactoryPlan;

/// Vehicles keep off the fields and out of the shop; people may go anywhere.
inline constexpr GraphMask kVehicleGraph = 1;
inline constexpr GraphMask kPeopleGraph = 2;

/// The ground that traffic may use once the layout's props are in place. Machines are in the way whether or not they
/// are built, so no route changes when one is.
FloorPlan WalkableGround(const FactoryPlan& plan, ZONE_LAYER_TYPE layout);

}  // namespace merrodale
