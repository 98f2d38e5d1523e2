#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "infrastructure/enums/factory_types.h"

namespace merrodale {

/// The four kinds of machine. The names are those of their models and timelines.
NAMED_ENUM(MACHINE_CATEGORY, CLIP, BAGGING, BOTTLING, CIGARETTE);

struct MachineStores {
    ZONE_STORE_TYPE source;
    ZONE_STORE_TYPE target;
};

/// What must be true before a machine can be built.
struct MachineBuildRule {
    int lowestGameLevel;
    std::optional<MACHINE_TYPE> prerequisite;
};

namespace CommonType {

inline constexpr std::array MACHINE_TYPES{
    MACHINE_TYPE::CLIP_1,      MACHINE_TYPE::CLIP_2,      MACHINE_TYPE::BAGGING_1,  MACHINE_TYPE::BAGGING_2,
    MACHINE_TYPE::BAGGING_3,   MACHINE_TYPE::BOTTLING_1,  MACHINE_TYPE::BOTTLING_2, MACHINE_TYPE::BOTTLING_3,
    MACHINE_TYPE::CIGARETTE_1, MACHINE_TYPE::CIGARETTE_2, MACHINE_TYPE::CIGARETTE_3};

MachineStores ZONE_MACHINE_STORE_MAP(MACHINE_TYPE type);

/// The name of the machine's floor pad in the world scene.
std::string_view MANAGER_MARK_MAP(MACHINE_TYPE type);

/// By how much each further level costs more than the last, once the price lists have run out.
float MACHINE_LEVEL_UP_COEFFICIENT(MACHINE_TYPE type);
float MACHINE_SPEED_LEVEL_UP_COEFFICIENT(MACHINE_TYPE type);

MACHINE_CATEGORY MachineCategory(MACHINE_TYPE type);
MachineBuildRule BuildRule(MACHINE_TYPE type);

/// What goals call the machine: "bottle2", as in "levelup_bottle2" and "unlock_bottle2".
std::string_view MachineTaskName(MACHINE_TYPE type);

}  // namespace CommonType
}  // namespace merrodale
