#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "infrastructure/enums/manager_types.h"
#include "infrastructure/enums/town_types.h"

namespace merrodale::CommonType {

/// `Count` manager types in a row, from `first` on.
template <std::size_t Count>
constexpr std::array<MANAGER_TYPE, Count> ManagerRun(MANAGER_TYPE first) {
    std::array<MANAGER_TYPE, Count> run{};
    for (std::size_t i = 0; i < Count; ++i) {
        run[i] = static_cast<MANAGER_TYPE>(static_cast<std::size_t>(first) + i);
    }
    return run;
}

/// The groups; every manager is in exactly one.
inline constexpr auto MANAGER_PRODUCTION_TYPES = ManagerRun<11>(MANAGER_TYPE::MANAGER_CLIP_1);
inline constexpr auto MANAGER_DIVER_TYPES = ManagerRun<2>(MANAGER_TYPE::MANAGER_DIVER_1);
inline constexpr auto MANAGER_SALE_TYPES = ManagerRun<5>(MANAGER_TYPE::MANAGER_SALE_1);
inline constexpr auto MANAGER_FESTIVAL_TYPES = ManagerRun<5>(MANAGER_TYPE::MANAGER_WORKSHOP_1);
inline constexpr auto MANAGER_SUPER_TYPES = ManagerRun<8>(MANAGER_TYPE::MANAGER_SUPER_1);

/// The name of what a manager looks after: a machine, a vehicle, or (failing both) the manager's own name.
std::string MANAGER_TARGET_MAP(MANAGER_TYPE manager);

/// The inverse of MANAGER_TARGET_MAP. Throws for a name that no manager looks after.
MANAGER_TYPE GetManagerTypeByTargetName(std::string_view targetName);

/// Rarities.
MANAGER_TAG_TYPE MANAGER_TAG_MAP(MANAGER_TYPE manager);
constexpr MANAGER_TAG_TYPE ADMINISTRATOR_TAG_MAP(SMALL_TOWN_ADMINISTRATOR_TYPE) {
    return MANAGER_TAG_TYPE::EPIC;
}

/// The diamonds charged for each missing summon card of a rarity when a level-up is completed with diamonds.
int MANAGER_TAG_PER_SUMMON_CARD_COST(MANAGER_TAG_TYPE tag);

}  // namespace merrodale::CommonType
