#pragma once

#include <string>

#include "infrastructure/enums/town_types.h"

// The models, sprites and text keys of the town's buildings and people.

namespace merrodale {

struct SmallTownData;

std::string BuildingModel(SMALL_TOWN_TYPES type);
/// The models come in a pack that a town with no open building may lack, so there every building has the same picture.
std::string BuildingSprite(const SmallTownData& town, SMALL_TOWN_TYPES type);
/// A building is named after the festival that opens it.
std::string BuildingTitleKey(SMALL_TOWN_TYPES type);

std::string AdministratorModel(SMALL_TOWN_ADMINISTRATOR_TYPE type);
std::string AdministratorNameKey(SMALL_TOWN_ADMINISTRATOR_TYPE type);

}  // namespace merrodale
