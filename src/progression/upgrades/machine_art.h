#pragma once

#include <string>

#include "infrastructure/enums/factory_types.h"

namespace merrodale {

class MachineSo;

// How the pages name and picture a machine.
std::string MachineTitleKey(MACHINE_TYPE type);
/// The machine as far as it has evolved.
std::string MachineSprite(const MachineSo& machineSo, MACHINE_TYPE type);
/// The machine at any of its four looks.
std::string AtlasIcons(MACHINE_TYPE type, int evolution);
/// What the machine's line makes.
std::string ProductSprite(MACHINE_TYPE type);

}  // namespace merrodale
