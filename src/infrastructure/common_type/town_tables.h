#pragma once

#include "infrastructure/enums/town_types.h"
#include "infrastructure/enums/view_types.h"

namespace merrodale::CommonType {

/// The camera view that shows a building.
constexpr CAMERA_VIEW_TYPE SMALL_TOWN_VIEW_MAP(SMALL_TOWN_TYPES building) {
    return static_cast<CAMERA_VIEW_TYPE>(static_cast<int>(CAMERA_VIEW_TYPE::SMALL_TOWN_FESTIVAL1) +
                                         static_cast<int>(building));
}

/// The bonus that a building gives.
constexpr SMALL_TOWN_EFFECT_TYPES SMALL_TWON_EFFECT_MAP(SMALL_TOWN_TYPES building) {
    return static_cast<SMALL_TOWN_EFFECT_TYPES>(building);
}

}  // namespace merrodale::CommonType
