#pragma once

#include <array>
#include <glm/vec3.hpp>
#include <string_view>

#include "infrastructure/enums/factory_types.h"

namespace merrodale {

/// How a store stacks its goods and where vehicles stop at it.
struct StoreLayout {
    int productAreaLength;  // goods along x
    int productAreaWidth;   // rows along z
    int productAreaHeight;  // layers
    float productHeightOffsett;
    /// Local to the store, whose node is pitched so that y runs along the ground.
    glm::vec3 inPoint;
    glm::vec3 outPoint;
    /// The world's floor mark that comes and goes with the store; empty for none.
    std::string_view markName;
};

/// What a belt collects from and delivers to.
struct TransportStores {
    std::array<ZONE_STORE_TYPE, 3> fromZoneStoreTypes;
    ZONE_STORE_TYPE targetZoneStoreType;
};

namespace CommonType {

StoreLayout ZONE_STORE_CAPACITY_MAP(ZONE_STORE_TYPE type);
ZONE_WEED_TYPE ZONE_STORE_WEED_TYPE_MAP(ZONE_STORE_TYPE type);
int DefaultStoreCapacity(ZONE_STORE_TYPE type);

TransportStores ZONE_TRANSPORT_STORE_MAP(ZONE_TRANSPORT_TYPE type);

/// The store that a field's harvest goes to.
constexpr ZONE_STORE_TYPE ZONE_WEED_STORE_MAP(ZONE_WEED_AREA_TYPE area) {
    return static_cast<ZONE_STORE_TYPE>(area);
}

}  // namespace CommonType
}  // namespace merrodale
