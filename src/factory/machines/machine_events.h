#pragma once

#include <string>
#include <string_view>

#include "engine/core/format.h"
#include "infrastructure/enums/factory_types.h"

namespace merrodale {

/// The analytics name of something done to a machine, such as "westworld_machine_CLIP_1_upgrade".
inline std::string MachineEventName(bool isInWestWorld, MACHINE_TYPE type, std::string_view action) {
    return Format("{0}machine_{1}_{2}", isInWestWorld ? "westworld_" : "", type, action);
}

}  // namespace merrodale
