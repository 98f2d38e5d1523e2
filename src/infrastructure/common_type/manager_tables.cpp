/*
 * Derives a manager's target name, rarity and card price from its place in the enum, so the order
 * of MANAGER_TYPE is part of these rules.
 */
#include "infrastructure/common_type/manager_tables.h"

#include <stdexcept>

#include "infrastructure/enums/factory_types.h"

namespace merrodale::CommonType {

std::string MANAGER_TARGET_MAP(MANAGER_TYPE manager) {
    // A production manager has the same numeric value as its machine, so the cast is the whole
    // lookup.
    if (manager <= MANAGER_PRODUCTION_TYPES.back()) return EnumName(static_cast<MACHINE_TYPE>(manager));
    switch (manager) {
        case MANAGER_TYPE::MANAGER_DIVER_1: return EnumName(VEHICLE_TYPE::VEHICLE_A);
        case MANAGER_TYPE::MANAGER_DIVER_2: return EnumName(VEHICLE_TYPE::VEHICLE_J);
        case MANAGER_TYPE::MANAGER_WORKSHOP_4: return EnumName(VEHICLE_TYPE::VEHICLE_K);
        default: return EnumName(manager);
    }
}

MANAGER_TYPE GetManagerTypeByTargetName(std::string_view targetName) {
    // Tries the managers in enum order, and the first whose target name matches wins.
    for (const MANAGER_TYPE manager : EnumValues<MANAGER_TYPE>()) {
        if (MANAGER_TARGET_MAP(manager) == targetName) return manager;
    }
    throw std::invalid_argument("GetManagerTypeByTargetName Error:" + std::string(targetName));
}

MANAGER_TAG_TYPE MANAGER_TAG_MAP(MANAGER_TYPE manager) {
    // Each test checks only a lower bound, so the highest group must come first. Production and
    // driver managers fall through to RARE.
    if (manager >= MANAGER_SUPER_TYPES.front()) return MANAGER_TAG_TYPE::LEGENDARY;
    if (manager >= MANAGER_FESTIVAL_TYPES.front()) return MANAGER_TAG_TYPE::RARE_2;
    if (manager >= MANAGER_SALE_TYPES.front()) return MANAGER_TAG_TYPE::EPIC;
    return MANAGER_TAG_TYPE::RARE;
}

int MANAGER_TAG_PER_SUMMON_CARD_COST(MANAGER_TAG_TYPE tag) {
    // Indexed by the tag's value: 0 costs 25 and 3 costs 75. A value past the end makes at()
    // throw.
    constexpr std::array kDiamondsByTag = {25, 60, 100, 75};
    return kDiamondsByTag.at(static_cast<std::size_t>(tag));
}

}  // namespace merrodale::CommonType
