#pragma once

#include <string>

#include "infrastructure/enums/town_types.h"

// Lines that several of the town's pages show.

namespace merrodale {

class SmallTownAdministratorSo;
class TextTable;

/// "Automate: ON", in green or red.
std::string AutoCollectLine(const TextTable& texts, bool isOn);
/// "Income:x1.6".
std::string AdministratorEffectLine(const TextTable& texts, const SmallTownAdministratorSo& administrators,
                                    SMALL_TOWN_ADMINISTRATOR_TYPE type);

}  // namespace merrodale
