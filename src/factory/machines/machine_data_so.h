#pragma once

#include <vector>

#include "infrastructure/enums/factory_types.h"

namespace merrodale {

class Archive;
class AssetLibrary;

/// The figures of one machine.
struct MachineDataObject {
    double UnlockPrice = 0;
    /// A cycle is worth WeedPriceInit, plus IncomeCoefficient for each level.
    double WeedPriceInit = 0;
    double IncomeCoefficient = 0;
    /// Entry i multiplies the income from level LevelInterval[i] on.
    std::vector<double> LevelCoefficients;
    /// Entry i is the price of leaving level i + 1. Later prices grow from the last entry.
    std::vector<double> LeveUpCosts;
    std::vector<double> SpeedUpCosts;
    /// Entry i is the seconds of one cycle at speed level i + 1.
    std::vector<float> Durations;

    void Serialize(Archive& archive);
};

/// Machine incomes, prices and speeds before any bonus; MachineLevelUpSo applies the bonuses. It serves both maps.
struct MachineDataSo {
    MachineDataSo() = default;
    explicit MachineDataSo(const AssetLibrary& assets);

    /// By MACHINE_TYPE.
    std::vector<MachineDataObject> MachineDataObjects;
    /// Timeline seconds per real second, by speed level - 1.
    std::vector<float> MachineSpeedCoefficients;
    std::vector<float> MachineClipSpeedCoefficients;
    /// The levels at which a machine earns an income bonus. The last entry is never reached.
    std::vector<int> LevelInterval;

    const MachineDataObject& At(MACHINE_TYPE type) const;

    /// The product of the bonuses earned by `level`.
    double CalcBaseLevelCoefficient(const MachineDataObject& machine, int level) const;
    double GetBaseIncomePerSecond(MACHINE_TYPE type, int level, int speedLevel) const;
    float GetMachineDurationByType(MACHINE_TYPE type, int speedLevel) const;
    double GetBaseLevelUpCost(MACHINE_TYPE type, int level) const;
    double GetMachineSpeedLevelUpCostByType(MACHINE_TYPE type, int speedLevel) const;
    bool IsSpeedLevelFull(MACHINE_TYPE type, int speedLevel) const;

    void Serialize(Archive& archive);
};

}  // namespace merrodale
