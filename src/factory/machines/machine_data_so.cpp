/*
 * Answers what a machine earns, costs and takes per cycle at a given level, from tables loaded
 * once. Levels count from 1 and table entries from 0, so lookups subtract 1. Prices continue past
 * their lists, but durations do not.
 */
#include "factory/machines/machine_data_so.h"

#include <cmath>

#include "engine/core/archive.h"
#include "factory/machines/machine_tables.h"
#include "infrastructure/config/load_table.h"

namespace merrodale {
namespace {

/// The listed price of leaving `level`; past the list, its last price grown by `growth` for each further level.
double PriceAt(const std::vector<double>& prices, int level, float growth) {
    // The list needs at least one entry. With prices 10 and 20 and a growth of 1.5, level 2 costs
    // 20, level 3 costs 30 and level 4 costs 45.
    const int listed = static_cast<int>(prices.size());
    if (level <= listed) {
        return prices.at(level - 1);
    }
    return prices.back() * std::pow(static_cast<double>(growth), level - listed);
}

}  // namespace

void MachineDataObject::Serialize(Archive& archive) {
    ARCHIVE(archive, UnlockPrice, WeedPriceInit, IncomeCoefficient, LevelCoefficients, LeveUpCosts, SpeedUpCosts,
            Durations);
}

MachineDataSo::MachineDataSo(const AssetLibrary& assets)
    : MachineDataSo(LoadTable<MachineDataSo>(assets, "MachineConfig")) {}

const MachineDataObject& MachineDataSo::At(MACHINE_TYPE type) const {
    return MachineDataObjects.at(static_cast<std::size_t>(type));
}

double MachineDataSo::CalcBaseLevelCoefficient(const MachineDataObject& machine, int level) const {
    double coefficient = 1;
    // Stops at the first threshold not reached, so LevelInterval must ascend. With thresholds 10,
    // 25 and 50 and coefficients 2, 3 and 4, level 30 gives 6.
    for (std::size_t i = 0; i < machine.LevelCoefficients.size() && level >= LevelInterval.at(i); ++i) {
        coefficient *= machine.LevelCoefficients[i];
    }
    return coefficient;
}

double MachineDataSo::GetBaseIncomePerSecond(MACHINE_TYPE type, int level, int speedLevel) const {
    const MachineDataObject& machine = At(type);
    // A base of 5, 2 a level, level 3, a bonus of 2 and a 4-second cycle give 11 * 2 / 4 = 5.5.
    return (machine.WeedPriceInit + machine.IncomeCoefficient * level) * CalcBaseLevelCoefficient(machine, level) /
           static_cast<double>(GetMachineDurationByType(type, speedLevel));
}

float MachineDataSo::GetMachineDurationByType(MACHINE_TYPE type, int speedLevel) const {
    // Throws past the last listed speed level, so check IsSpeedLevelFull before raising it.
    return At(type).Durations.at(speedLevel - 1);
}

double MachineDataSo::GetBaseLevelUpCost(MACHINE_TYPE type, int level) const {
    return PriceAt(At(type).LeveUpCosts, level, CommonType::MACHINE_LEVEL_UP_COEFFICIENT(type));
}

double MachineDataSo::GetMachineSpeedLevelUpCostByType(MACHINE_TYPE type, int speedLevel) const {
    return PriceAt(At(type).SpeedUpCosts, speedLevel, CommonType::MACHINE_SPEED_LEVEL_UP_COEFFICIENT(type));
}

bool MachineDataSo::IsSpeedLevelFull(MACHINE_TYPE type, int speedLevel) const {
    return speedLevel >= std::ssize(At(type).Durations);
}

void MachineDataSo::Serialize(Archive& archive) {
    ARCHIVE(archive, MachineDataObjects, MachineSpeedCoefficients, MachineClipSpeedCoefficients, LevelInterval);
}

}  // namespace merrodale
