#pragma once

#include "engine/core/named_enum.h"

namespace merrodale {

/// How far the festival site is built. Each of its two steps first waits for weed and then takes time.
NAMED_ENUM(FESTIVAL_STAGE, STAGE_0, STAGE_1, STAGE_1_BUILD, STAGE_2, STAGE_2_BUILD, STAGE_DONE);

/// The kinds of festival. Each shares its number with a blueprint and with a small-town building.
NAMED_ENUM(FESTIVAL_ORDER_TYPE, ORDER_1, ORDER_2, ORDER_3, ORDER_4, ORDER_5, ORDER_6, ORDER_7, ORDER_8, ORDER_9,
           ORDER_10);

}  // namespace merrodale
