#pragma once

#include <cstdint>
#include <string>

#include "engine/core/channel.h"
#include "infrastructure/channels/task_channel.h"
#include "infrastructure/enums/manager_types.h"
#include "progression/managers/manager_data_so.h"
#include "progression/managers/staff_progress.h"

namespace merrodale {

class EventLogManager;
class GlobalConfigDataManager;
class GlobalDataManager;
class TextTable;
struct ManagerStateObject;

enum class ManagerGroup { Production, Driver, Sale, Festival, Super };

ManagerGroup GroupOf(MANAGER_TYPE type);

/// Whether a manager can be hired yet, and the translated text that says what a locked one is waiting for.
struct ManagerUnlock {
    bool isUnlocked = false;
    std::string reason;
};

/// Hiring and levelling the managers of the current map. Hiring is the level-up from 0 to 1; each costs some of the
/// manager's own summon cards and some of the shared hire cards.
class ManagerSo {
public:
    ManagerSo(GlobalDataManager& globalData, const GlobalConfigDataManager& config, const TextTable& texts,
              EventLogManager& eventLog, TaskIncrSE& taskIncrSE, Channel<>& balanceUpdatedSE,
              Channel<>& managerLevelUpSE, Channel<>& zoneVehicleUpdatedSE);

    /// The manager whom the level-up pages show. Set it before opening one.
    MANAGER_TYPE CurrentActiveManagerType = MANAGER_TYPE::MANAGER_CLIP_1;
    /// Raised before any view hears of a level-up, for rules that keep figures derived from a manager's level.
    Channel<MANAGER_TYPE> levelChanged;

    ManagerStateObject& State(MANAGER_TYPE type) const;
    const ManagerDataSo& Tables() const;

    const ManagerLevelCost& GetLevelUpNeed(MANAGER_TYPE type) const;
    bool IsMaxLevel(MANAGER_TYPE type) const;
    bool CanLevelUp(MANAGER_TYPE type) const;
    bool CanLevelUpAny(ManagerGroup group) const;
    /// Pays and raises the level, or changes nothing and returns false.
    bool LevelUp(MANAGER_TYPE type);

    /// A super manager's summon cards are not for sale, so they are never part of it.
    StaffShortfall GetShortfall(MANAGER_TYPE type) const;
    StaffProgress GetProgress(MANAGER_TYPE type) const;
    /// Buys the shortfall with diamonds and levels up, or changes nothing and returns false.
    bool LevelUpWithDiamonds(MANAGER_TYPE type);

    ManagerUnlock CheckIsUnlock(MANAGER_TYPE type) const;

    // The sale managers' effects, each at its own manager's level.
    double GetLevelManagerSaleCustomerPurchaseTimeReduce() const;
    double GetLevelManagerSaleHireCardRewardIncrRatio() const;
    double GetLevelManagerSaleCustomerIntervalRatio() const;
    double GetLevelManagerSaleOrderMoneyIncrRatio() const;
    double GetLevelManagerSaleOrderCapacityIncrRatio() const;

    /// The name of a manager's figure, dressed for the current map.
    std::string GetModel(MANAGER_TYPE type) const;

private:
    const ManagerSaleDataObject& SaleRow(MANAGER_TYPE type) const;
    void AfterLevelUpHandle(MANAGER_TYPE type, int level);

    GlobalDataManager& globalData;
    const GlobalConfigDataManager& config;
    const TextTable& texts;
    EventLogManager& eventLog;
    TaskIncrSE& taskIncrSE;
    Channel<>& balanceUpdatedSE;
    Channel<>& managerLevelUpSE;
    Channel<>& zoneVehicleUpdatedSE;
};

}  // namespace merrodale
