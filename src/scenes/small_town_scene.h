#pragma once

#include "infrastructure/enums/town_types.h"

namespace merrodale {

struct Channels;
class Node;
class Rules;

/// The town's streets, tap areas and camera, which exist only during a visit.
void BuildSmallTownScene(Node& root, Rules& rules, Channels& channels);
/// The town's sites and their manager, which belong to the main factory's scene.
void AddSmallTownSites(Node& root, Rules& rules, Channels& channels);
/// One building, as its site loads it.
void BuildSmallTownBuilding(Node& root, SMALL_TOWN_TYPES type);

}  // namespace merrodale
