/*
 * Prices and sells the two upgrades of a machine, and works out what it earns. Income is one
 * product of a base rate from the config tables and bonuses read from the save on each call, so no
 * result is stored here and none can go stale. The GetCurrent methods feed the saved levels into
 * the same formulas. LevelUp and SpeedLevelUp take the coins first, then raise the saved level,
 * and only then tell listeners and the event log. MachineSo multiplies the income and duration
 * found here into the pay for a cycle.
 */
#include "factory/machines/machine_level_up_so.h"

#include "engine/core/format.h"
#include "engine/core/json.h"
#include "engine/core/numbers.h"
#include "factory/income/income_factors.h"
#include "factory/machines/machine_data.h"
#include "factory/machines/machine_data_so.h"
#include "factory/machines/machine_tables.h"
#include "infrastructure/analytics/event_log_manager.h"
#include "infrastructure/common_type/manager_tables.h"
#include "infrastructure/config/global_config_data_manager.h"
#include "infrastructure/global_data_manager.h"
#include "progression/boosts/speed_up_data.h"
#include "progression/managers/manager_data.h"
#include "progression/managers/manager_data_so.h"

namespace merrodale {

// Keeps references only, so everything passed in must outlive this object.
MachineLevelUpSo::MachineLevelUpSo(GlobalDataManager& globalData, const GlobalConfigDataManager& config,
                                   EventLogManager& eventLog, Channel<>& balanceUpdatedSE,
                                   MachineTypeSE& machineTypeLevelUpSe, MachineTypeSE& machineTypeSpeedLevelUpSe,
                                   TaskIncrSE& taskIncrSe)
    : globalData(globalData),
      config(config),
      eventLog(eventLog),
      balanceUpdatedSE(balanceUpdatedSE),
      machineTypeLevelUpSe(machineTypeLevelUpSe),
      machineTypeSpeedLevelUpSe(machineTypeSpeedLevelUpSe),
      taskIncrSe(taskIncrSe) {}

// Every bonus multiplies, so a factor of 1 is neutral and a 0 anywhere makes the income 0. The
// levels are parameters, which lets a caller price levels that the machine does not have yet.
double MachineLevelUpSo::GetIncomePerSecondByType(MACHINE_TYPE type, int level, int speedLevel) const {
    const IncomeFactors factors(globalData, config);
    const double base = config.GetMachineDataSo().GetBaseIncomePerSecond(type, level, speedLevel);
    const int speed = globalData.StorageDataSo.SpeedUpData->SpeedCoefficient();
    return LineEarningsEffect(type) *
           (factors.research * base * ManagerIncomeRatio(type) * factors.rebuild * factors.moneyUp * speed);
}

// The small-town effect is a share taken off the price: with an effect of 0.1, a base cost of 200
// becomes 180.
double MachineLevelUpSo::GetMachineLevelUpCostByType(MACHINE_TYPE type, int level) const {
    return config.GetMachineDataSo().GetBaseLevelUpCost(type, level) *
           (1 - globalData.GetSmallTownMachineLevelUpCostEffect());
}

double MachineLevelUpSo::GetCurrentIncomePerSecondByType(MACHINE_TYPE type) const {
    return GetIncomePerSecondByType(type, State(type).Level, State(type).SpeedLevel);
}

double MachineLevelUpSo::GetCurrentIncomePerMinByType(MACHINE_TYPE type) const {
    return GetCurrentIncomePerSecondByType(type) * 60;
}

// The boost shortens the cycle by the same coefficient that raises the income per second. A
// 10-second cycle at coefficient 3 gives 3.3, and MachineSo pays by this rounded figure.
double MachineLevelUpSo::GetCurrentMachineDurationByType(MACHINE_TYPE type) const {
    const float duration = config.GetMachineDataSo().GetMachineDurationByType(type, State(type).SpeedLevel);
    return RoundHalfEven(duration / static_cast<float>(globalData.StorageDataSo.SpeedUpData->SpeedCoefficient()), 1);
}

double MachineLevelUpSo::GetCurrentMachineLevelUpCostByType(MACHINE_TYPE type) const {
    return GetMachineLevelUpCostByType(type, State(type).Level);
}

double MachineLevelUpSo::GetCurrentMachineSpeedLevelUpCostByType(MACHINE_TYPE type) const {
    return config.GetMachineDataSo().GetMachineSpeedLevelUpCostByType(type, State(type).SpeedLevel);
}

bool MachineLevelUpSo::IsCurrentSpeedLevelFull(MACHINE_TYPE type) const {
    return config.GetMachineDataSo().IsSpeedLevelFull(type, State(type).SpeedLevel);
}

int MachineLevelUpSo::LevelUp(MACHINE_TYPE type) {
    // The price is that of the level being left, so it must be read before the increment below. A
    // failed payment returns before any state or listener is touched.
    if (!globalData.StorageDataSo.CoinBalance->TryDecrAmount(GetCurrentMachineLevelUpCostByType(type))) return -1;

    // The increment works on the saved record itself and comes before the signals, so a listener
    // that asks for the level or the income gets the new one.
    const int level = ++State(type).Level;
    balanceUpdatedSE.Raise();
    machineTypeLevelUpSe.Raise(type);
    const char* event = globalData.IsInWestWorld() ? "westworld_machine_{0}_upgrade" : "machine_{0}_upgrade";
    eventLog.EventLog(Format(event, type), {{"level", level}});
    // The goal receives the level reached, not a step of one: going from 6 to 7 sends 7 with
    // IsSetCount.
    taskIncrSe.Raise({.TaskType = Format("levelup_{0}", CommonType::MachineTaskName(type)),
                      .TaskIncrCount = level,
                      .IsSetCount = true});
    return level;
}

void MachineLevelUpSo::SpeedLevelUp(MACHINE_TYPE type) {
    // Tested before the payment, so that no coins are taken for a level that cannot be had.
    if (IsCurrentSpeedLevelFull(type)) return;
    if (!globalData.StorageDataSo.CoinBalance->TryDecrAmount(GetCurrentMachineSpeedLevelUpCostByType(type))) return;

    const int speedLevel = ++State(type).SpeedLevel;
    balanceUpdatedSE.Raise();
    machineTypeSpeedLevelUpSe.Raise(type);
    const char* event = globalData.IsInWestWorld() ? "westworld_machine_{0}_optimize" : "machine_{0}_optimize";
    eventLog.EventLog(Format(event, type), {{"level", speedLevel}});
}

// Const, yet it hands out a mutable record, because the record belongs to globalData and not to
// this object.
MachineStateObject& MachineLevelUpSo::State(MACHINE_TYPE type) const {
    return globalData.StorageDataSo.MachineData->At(type);
}

double MachineLevelUpSo::LineEarningsEffect(MACHINE_TYPE type) const {
    switch (CommonType::MachineCategory(type)) {
        case MACHINE_CATEGORY::CLIP: return globalData.GetSmallTownLine1EarningsEffect();
        case MACHINE_CATEGORY::BAGGING: return globalData.GetSmallTownLine2EarningsEffect();
        case MACHINE_CATEGORY::BOTTLING: return globalData.GetSmallTownLine3EarningsEffect();
        // No small-town effect covers this category, so it falls out to the neutral factor 1.
        case MACHINE_CATEGORY::CIGARETTE: break;
    }
    return 1;
}

double MachineLevelUpSo::ManagerIncomeRatio(MACHINE_TYPE type) const {
    // Machine and manager are tied by name: the enum name of the machine is the key that finds its
    // manager, so renaming a MACHINE_TYPE value affects this lookup.
    const MANAGER_TYPE manager = CommonType::GetManagerTypeByTargetName(EnumName(type));
    const int level = globalData.StorageDataSo.ManagerData->ManagerStates.At(manager)->Level;
    // The manager's level is used directly as the index. Level 0, which ZoneMachine treats as
    // nobody hired, therefore reads entry 0.
    return config.GetManagerDataSo().ManagerProductionObjects.at(level).IncomeRatio;
}

}  // namespace merrodale
