#pragma once

#include "engine/core/channel.h"
#include "modes/small_town/small_town_administrator_data_so.h"
#include "progression/managers/staff_progress.h"

namespace merrodale {

class EventLogManager;
class GlobalConfigDataManager;
class GlobalDataManager;
struct SmallTownAdministratorStateObject;

/// The rules of the town's administrators. One is hired and levelled with hire cards and summon cards of its own; it
/// improves its building, and from a set level on collects for the player.
class SmallTownAdministratorSo {
public:
    using Type = SMALL_TOWN_ADMINISTRATOR_TYPE;

    SmallTownAdministratorSo(GlobalDataManager& globalData, const GlobalConfigDataManager& config,
                             EventLogManager& eventLog, Channel<>& balanceUpdatedSE, Channel<>& administratorLevelUpSE);

    int GetCurrentLevel(Type type) const;
    bool IsMaxLevel(Type type) const;
    /// Once the player has its building, or any card of it.
    bool CheckIsUnlock(Type type) const;

    bool CanLevelUp(Type type) const;
    /// Hires it at level 0. Changes nothing and returns false unless `CanLevelUp`.
    bool LevelUp(Type type);
    StaffProgress GetProgress(Type type) const;
    StaffShortfall GetShortfall(Type type) const;
    /// Buys the shortfall and levels. Changes nothing and returns false at the last level or when diamonds are short.
    bool LevelUpWithDiamonds(Type type);
    /// Whether the administrator of any building that can open could level up.
    bool CheckCouldLevelUp() const;

    /// Also records it in the save, so that it stays on whatever becomes of the table.
    bool IsAutoCollect(Type type);
    int GetAutoCollectLevel(Type type) const;

    /// The row of the current level, and of the next (the last, at the last level).
    const SmallTownAdministratorDataObject& GetSmallTownAdministratorDataObject(Type type) const;
    const SmallTownAdministratorDataObject& GetNextSmallTownAdministratorDataObject(Type type) const;
    int GetLevelUpSummonCardCost(Type type) const;
    static SMALL_TOWN_ADMINISTRATOR_EFFECT_TYPE GetAdministratorEffectType(Type type);

    /// The factors at the current level; one of the two is always 1.
    float GetIncomeEffect(Type type) const;
    float GetSpeedEffect(Type type) const;

    /// Whose level-up page is open or opening.
    Type currentActiveAdministratorType = Type::ADMINISTRATOR_1;

private:
    SmallTownAdministratorStateObject& State(Type type) const;
    const SmallTownAdministratorDataSo& Table() const;

    GlobalDataManager& globalData;
    const GlobalConfigDataManager& config;
    EventLogManager& eventLog;
    Channel<>& balanceUpdatedSE;
    Channel<>& administratorLevelUpSE;
};

}  // namespace merrodale
