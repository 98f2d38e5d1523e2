#pragma once

#include <string_view>

#include "infrastructure/channels/factory_channels.h"
#include "infrastructure/channels/task_channel.h"

namespace merrodale {

class EventLogManager;
class GlobalConfigDataManager;
class GlobalDataManager;
struct MachineStateObject;

/// What a machine of the current map earns and costs with every bonus applied, and the two upgrades that can be bought
/// for it: levels raise what a cycle is worth, speed levels shorten the cycle.
class MachineLevelUpSo {
public:
    MachineLevelUpSo(GlobalDataManager& globalData, const GlobalConfigDataManager& config, EventLogManager& eventLog,
                     Channel<>& balanceUpdatedSE, MachineTypeSE& machineTypeLevelUpSe,
                     MachineTypeSE& machineTypeSpeedLevelUpSe, TaskIncrSE& taskIncrSe);

    double GetIncomePerSecondByType(MACHINE_TYPE type, int level, int speedLevel) const;
    /// The price of leaving `level`.
    double GetMachineLevelUpCostByType(MACHINE_TYPE type, int level) const;

    /// At the saved levels, whether or not the machine is built.
    double GetCurrentIncomePerSecondByType(MACHINE_TYPE type) const;
    double GetCurrentIncomePerMinByType(MACHINE_TYPE type) const;
    /// Seconds, to one decimal.
    double GetCurrentMachineDurationByType(MACHINE_TYPE type) const;
    double GetCurrentMachineLevelUpCostByType(MACHINE_TYPE type) const;
    double GetCurrentMachineSpeedLevelUpCostByType(MACHINE_TYPE type) const;
    bool IsCurrentSpeedLevelFull(MACHINE_TYPE type) const;

    /// The new level, or -1 when the coins are short.
    int LevelUp(MACHINE_TYPE type);
    /// Does nothing when the coins are short or the speed level is full.
    void SpeedLevelUp(MACHINE_TYPE type);

    /// The machine that the level-up page shows.
    MACHINE_TYPE CurrentActiveMachineType = MACHINE_TYPE::CLIP_1;

private:
    MachineStateObject& State(MACHINE_TYPE type) const;
    double LineEarningsEffect(MACHINE_TYPE type) const;
    double ManagerIncomeRatio(MACHINE_TYPE type) const;

    GlobalDataManager& globalData;
    const GlobalConfigDataManager& config;
    EventLogManager& eventLog;
    Channel<>& balanceUpdatedSE;
    MachineTypeSE& machineTypeLevelUpSe;
    MachineTypeSE& machineTypeSpeedLevelUpSe;
    TaskIncrSE& taskIncrSe;
};

}  // namespace merrodale
