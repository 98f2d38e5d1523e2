/*
 * Holds the fixed route of each vehicle type: where it loads, where it unloads, which machines
 * bring it out and how long it stays awake. The table is built on the first lookup, and the four
 * public functions each hand out one field of the same row.
 */
#include "factory/vehicles/vehicle_tables.h"

namespace merrodale::CommonType {
namespace {

using enum ZONE_STORE_TYPE;
using enum MACHINE_TYPE;

struct Route {
    // On a tie for the fullest store the earlier entry wins.
    std::vector<ZONE_STORE_TYPE> pack;
    // Apart from VEHICLE_J, types that do not feed machines take the first usable entry here.
    std::vector<ZONE_STORE_TYPE> unpack;
    std::vector<MACHINE_TYPE> shownBy = {};
    float sleepTime = 0;
};

// The table is static, so the references handed out stay valid until the program ends.
const Route& RouteOf(VEHICLE_TYPE type) {
    static const std::vector kFields{ZONE_STORE_WEED_AREA_1, ZONE_STORE_WEED_AREA_2, ZONE_STORE_WEED_AREA_3,
                                     ZONE_STORE_WEED_AREA_4, ZONE_STORE_WEED_AREA_5};
    static const std::vector kMaterial{ZONE_STORE_MATERIAL_AREA_1, ZONE_STORE_MATERIAL_AREA_2,
                                       ZONE_STORE_MATERIAL_AREA_3};
    static const std::vector kClipHouses{ZONE_STORE_MATERIAL_CLIP_HOUSE_1, ZONE_STORE_MATERIAL_CLIP_HOUSE_2,
                                         ZONE_STORE_MATERIAL_CLIP_HOUSE_3};
    // VEHICLE_J picks from this list and from kTrucks with the same product index, so the two must
    // keep the same order.
    static const std::vector kStocks{ZONE_STORE_ORDER_A_1, ZONE_STORE_ORDER_B_1, ZONE_STORE_ORDER_C_1};
    static const std::vector kTrucks{ZONE_STORE_NORMAL_ORDER_BOGGING, ZONE_STORE_NORMAL_ORDER_BOTTLING,
                                     ZONE_STORE_NORMAL_ORDER_CIGARETTE};
    static const std::vector kBagging{BAGGING_1, BAGGING_2, BAGGING_3};
    static const std::vector kBottling{BOTTLING_1, BOTTLING_2, BOTTLING_3};
    static const std::vector kCigarette{CIGARETTE_1, CIGARETTE_2, CIGARETTE_3};

    // From VEHICLE_A to VEHICLE_K.
    static const std::vector<Route> kRoutes{
        {kFields, kMaterial, {}, 90},
        {kMaterial, {ZONE_STORE_MATERIAL_CLIP_AREA_A_1, ZONE_STORE_MATERIAL_CLIP_AREA_B_1}},
        {{ZONE_STORE_MATERIAL_CLIP_AREA_A_2, ZONE_STORE_MATERIAL_CLIP_AREA_B_2}, kClipHouses},
        {kClipHouses, {ZONE_STORE_BOGGING_A_1, ZONE_STORE_BOGGING_B_1, ZONE_STORE_BOGGING_C_1}, kBagging},
        {kClipHouses, {ZONE_STORE_BOTTLING_A_1, ZONE_STORE_BOTTLING_B_1, ZONE_STORE_BOTTLING_C_1}, kBottling},
        {kClipHouses, {ZONE_STORE_CIGARETTE_A_1, ZONE_STORE_CIGARETTE_B_1, ZONE_STORE_CIGARETTE_C_1}, kCigarette},
        {{ZONE_STORE_ORDER_A_1}, {ZONE_STORE_ORDER_A_2}, kBagging},
        {{ZONE_STORE_ORDER_B_1}, {ZONE_STORE_ORDER_B_2}, kBottling},
        {{ZONE_STORE_ORDER_C_1}, {ZONE_STORE_ORDER_C_2}, kCigarette},
        {kStocks, kTrucks, kBagging, 120},
        {kStocks, {ZONE_STORE_WORKSHOP_WEED}, kBagging, 120},
    };
    // Rows are found by position, so the table needs one for each enum value, in enum order; at()
    // throws for a value beyond the last.
    return kRoutes.at(static_cast<size_t>(type));
}

}  // namespace

const std::vector<ZONE_STORE_TYPE>& ZONE_VEHICLE_PACK_STORE_MAP(VEHICLE_TYPE type) {
    return RouteOf(type).pack;
}

const std::vector<ZONE_STORE_TYPE>& ZONE_VEHICLE_UNPACK_STORE_MAP(VEHICLE_TYPE type) {
    return RouteOf(type).unpack;
}

const std::vector<MACHINE_TYPE>& VEHICLE_SHOW_MAP(VEHICLE_TYPE type) {
    return RouteOf(type).shownBy;
}

float VEHICLE_SLEEP_TIME(VEHICLE_TYPE type) {
    return RouteOf(type).sleepTime;
}

}  // namespace merrodale::CommonType
