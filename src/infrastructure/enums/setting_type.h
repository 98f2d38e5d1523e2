#pragma once

#include "engine/core/named_enum.h"

namespace merrodale {

/// The player's switches.
NAMED_ENUM(SETTING_TYPE, MUSIC, SFX, VIBRATION);

}  // namespace merrodale
