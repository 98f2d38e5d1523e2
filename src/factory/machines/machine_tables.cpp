/*
 * Holds the fixed facts about each machine in one table and answers every lookup from a single
 * row. The enum value of a machine is its row index, so a new machine needs its row at the
 * matching place. Nothing here changes at run time or depends on the save.
 */
#include "factory/machines/machine_tables.h"

namespace merrodale::CommonType {
namespace {

using enum MACHINE_CATEGORY;
using enum MACHINE_TYPE;
using enum ZONE_STORE_TYPE;

struct MachineRow {
    MACHINE_CATEGORY category;
    ZONE_STORE_TYPE source;  // the target is always the next store
    float levelCoefficient;
    float speedLevelCoefficient;
    // An empty prerequisite means that only the game level counts, as for CLIP_1 and BAGGING_1.
    MachineBuildRule buildRule;
    std::string_view taskName;
    // WorldMachineAreaController finds the pad's node by this text, so it must match the scene
    // exactly, spaces and brackets included.
    std::string_view padName;
};

/// In the order of MACHINE_TYPE.
constexpr auto kMachines = std::to_array<MachineRow>({
    {CLIP, ZONE_STORE_MATERIAL_CLIP_AREA_A_1, 1.045f, 1.15f, {0, {}}, "clipper1", "jiqidizuo01 (9)"},
    {CLIP, ZONE_STORE_MATERIAL_CLIP_AREA_B_1, 1.055f, 1.15f, {1, BAGGING_3}, "clipper2", "jiqidizuo01 (9)_1"},
    {BAGGING, ZONE_STORE_BOGGING_A_1, 1.045f, 1.15f, {0, {}}, "bagging1", "jiqidizuo01"},
    {BAGGING, ZONE_STORE_BOGGING_B_1, 1.045f, 1.15f, {0, BAGGING_1}, "bagging2", "jiqidizuo01 (3)"},
    {BAGGING, ZONE_STORE_BOGGING_C_1, 1.06f, 1.15f, {1, BAGGING_2}, "bagging3", "jiqidizuo01 (6)"},
    {BOTTLING, ZONE_STORE_BOTTLING_A_1, 1.06f, 1.15f, {2, CLIP_2}, "bottle1", "jiqidizuo01 (1)"},
    {BOTTLING, ZONE_STORE_BOTTLING_B_1, 1.065f, 1.15f, {3, BOTTLING_1}, "bottle2", "jiqidizuo01 (4)"},
    {BOTTLING, ZONE_STORE_BOTTLING_C_1, 1.07f, 1.15f, {3, BOTTLING_2}, "bottle3", "jiqidizuo01 (7)"},
    {CIGARETTE, ZONE_STORE_CIGARETTE_A_1, 1.075f, 1.16f, {5, BOTTLING_3}, "cigarette1", "jiqidizuo01 (2)"},
    {CIGARETTE, ZONE_STORE_CIGARETTE_B_1, 1.08f, 1.16f, {6, CIGARETTE_1}, "cigarette2", "jiqidizuo01 (5)"},
    {CIGARETTE, ZONE_STORE_CIGARETTE_C_1, 1.085f, 1.16f, {8, CIGARETTE_2}, "cigarette3", "jiqidizuo01 (8)"},
});

const MachineRow& Row(MACHINE_TYPE type) {
    // A value beyond the last row throws std::out_of_range instead of reading past the table.
    return kMachines.at(static_cast<std::size_t>(type));
}

}  // namespace

MachineStores ZONE_MACHINE_STORE_MAP(MACHINE_TYPE type) {
    const ZONE_STORE_TYPE source = Row(type).source;
    // Relies on ZONE_STORE_TYPE listing each machine's target directly after its source; a value
    // inserted between them would send products to the wrong store.
    return {source, static_cast<ZONE_STORE_TYPE>(static_cast<int>(source) + 1)};
}

std::string_view MANAGER_MARK_MAP(MACHINE_TYPE type) {
    return Row(type).padName;
}

float MACHINE_LEVEL_UP_COEFFICIENT(MACHINE_TYPE type) {
    return Row(type).levelCoefficient;
}

float MACHINE_SPEED_LEVEL_UP_COEFFICIENT(MACHINE_TYPE type) {
    return Row(type).speedLevelCoefficient;
}

MACHINE_CATEGORY MachineCategory(MACHINE_TYPE type) {
    return Row(type).category;
}

MachineBuildRule BuildRule(MACHINE_TYPE type) {
    return Row(type).buildRule;
}

// The view points at a string literal, so callers may keep it.
std::string_view MachineTaskName(MACHINE_TYPE type) {
    return Row(type).taskName;
}

}  // namespace merrodale::CommonType
