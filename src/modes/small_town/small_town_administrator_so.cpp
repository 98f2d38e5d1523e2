/*
 * Applies the rules for levelling administrators to the player's save. Levels, summon cards and
 * the automatic flag live in the save, prices and factors in the config tables, and this class
 * reaches both through references. CanLevelUp is the one gate that LevelUp, GetProgress and
 * CheckCouldLevelUp share. LevelUpWithDiamonds adds the missing cards and then goes through
 * LevelUp, so the price, the events and the signals are the same either way.
 */
#include "modes/small_town/small_town_administrator_so.h"

#include "engine/core/format.h"
#include "infrastructure/analytics/event_log_manager.h"
#include "infrastructure/common_type/manager_tables.h"
#include "infrastructure/common_type/tuning.h"
#include "infrastructure/config/global_config_data_manager.h"
#include "infrastructure/global_data_manager.h"
#include "modes/small_town/small_town_data.h"

namespace merrodale {

SmallTownAdministratorSo::SmallTownAdministratorSo(GlobalDataManager& globalData, const GlobalConfigDataManager& config,
                                                   EventLogManager& eventLog, Channel<>& balanceUpdatedSE,
                                                   Channel<>& administratorLevelUpSE)
    : globalData(globalData),
      config(config),
      eventLog(eventLog),
      balanceUpdatedSE(balanceUpdatedSE),
      administratorLevelUpSE(administratorLevelUpSE) {}

// Although the method is const, it hands out a mutable state: a write through it goes straight
// into the save's data.
SmallTownAdministratorStateObject& SmallTownAdministratorSo::State(Type type) const {
    return *globalData.StorageDataSo.SmallTownData->AdministratorStates.At(type);
}

const SmallTownAdministratorDataSo& SmallTownAdministratorSo::Table() const {
    return config.GetSmallTownAdministratorDataSo();
}

int SmallTownAdministratorSo::GetCurrentLevel(Type type) const {
    return State(type).Level;
}

bool SmallTownAdministratorSo::IsMaxLevel(Type type) const {
    return State(type).IsFullLevel();
}

bool SmallTownAdministratorSo::CheckIsUnlock(Type type) const {
    // Any one of the three is enough, so an administrator stays unlocked after its last summon
    // card is spent on a level.
    return State(type).Level > 0 || State(type).SummonCardCount > 0 ||
           globalData.StorageDataSo.SmallTownData->IsOpen(BuildingOf(type));
}

bool SmallTownAdministratorSo::CanLevelUp(Type type) const {
    // Tested first, because after the last level there is nothing left to buy whatever the cards.
    if (IsMaxLevel(type)) return false;
    const auto& price = GetSmallTownAdministratorDataObject(type);
    // Both costs must be met: with prices of 5 hire cards and 10 summon cards, a player with 5 and
    // 9 cannot level. The hire card balance is shared by the administrators, so levelling one can
    // put another out of reach.
    return globalData.StorageDataSo.HireCardBalance->CanDecrAmount(price.LevelUpHireCardCost) &&
           State(type).SummonCardCount >= price.LevelUpSummonCardCost;
}

bool SmallTownAdministratorSo::LevelUp(Type type) {
    if (!CanLevelUp(type)) return false;
    // Refers to the row of the current level. It keeps pointing there after the level rises,
    // whereas a new lookup would give the next level's price.
    const auto& price = GetSmallTownAdministratorDataObject(type);
    SmallTownAdministratorStateObject& state = State(type);
    globalData.StorageDataSo.HireCardBalance->DecrAmount(price.LevelUpHireCardCost);
    state.SummonCardCount -= price.LevelUpSummonCardCost;
    ++state.Level;
    // The flag can be set here but never cleared. With a threshold of 5, going from level 4 to 5
    // sets it.
    state.isOpenAuto |= state.Level >= GetAutoCollectLevel(type);

    eventLog.EventLog(Format("administrator_{0}_upgrade", type), {{"level", state.Level}});
    eventLog.EventLog(Format("director_{0}_upgrade", type));
    // Raised after cards and level have changed, so that listeners such as the menu's red dots
    // read the new state.
    balanceUpdatedSE.Raise();
    administratorLevelUpSE.Raise();
    return true;
}

StaffProgress SmallTownAdministratorSo::GetProgress(Type type) const {
    // The costs come from the current level's row even at the last level, so isFullLevel has to be
    // read along with them.
    return {.tag = CommonType::ADMINISTRATOR_TAG_MAP(type),
            .level = GetCurrentLevel(type),
            .isFullLevel = IsMaxLevel(type),
            .canLevelUp = CanLevelUp(type),
            .summonCards = State(type).SummonCardCount,
            .summonCardCost = GetLevelUpSummonCardCost(type),
            .hireCardCost = GetSmallTownAdministratorDataObject(type).LevelUpHireCardCost};
}

StaffShortfall SmallTownAdministratorSo::GetShortfall(Type type) const {
    return {GetProgress(type), globalData.StorageDataSo.HireCardBalance->Amount};
}

bool SmallTownAdministratorSo::LevelUpWithDiamonds(Type type) {
    // Worked out once, before anything is spent, so the diamonds taken and the cards given belong
    // to the same shortfall.
    const StaffShortfall missing = GetShortfall(type);
    // The order matters: at the last level the first test ends the condition and no diamonds are
    // taken.
    if (IsMaxLevel(type) || !globalData.TryDecrDiamondAmount(missing.diamonds)) return false;
    // Just the missing cards are added, and LevelUp then takes the whole price. With 7 summon
    // cards, a cost of 10 and a shortfall of 3, the count goes to 10 and then to 0.
    State(type).SummonCardCount += missing.summonCards;
    globalData.IncrHireCardBalance(missing.hireCards);
    const bool isLevelledUp = LevelUp(type);
    // The exchange page saves nothing as it closes: the diamonds are kept with the cards and the level they bought.
    globalData.StorageDataSo.SaveByTheFrameEnd();
    return isLevelledUp;
}

bool SmallTownAdministratorSo::CheckCouldLevelUp() const {
    for (int index = 0; index < CommonType::MAX_FESTIVAL; ++index) {
        if (CanLevelUp(static_cast<Type>(index))) return true;
    }
    return false;
}

bool SmallTownAdministratorSo::IsAutoCollect(Type type) {
    SmallTownAdministratorStateObject& state = State(type);
    // Repeats the test from LevelUp, because the threshold in the table can move without a
    // level-up. If it drops from 5 to 4, an administrator already at level 4 starts to collect at
    // the next call. This write is why the method is not const.
    state.isOpenAuto |= state.Level >= GetAutoCollectLevel(type);
    return state.isOpenAuto;
}

int SmallTownAdministratorSo::GetAutoCollectLevel(Type type) const {
    return Table().GetAdministratorOpenAutoCollectLevel(type);
}

const SmallTownAdministratorDataObject& SmallTownAdministratorSo::GetSmallTownAdministratorDataObject(Type type) const {
    // Level 0 has a row too, which holds the price of hiring.
    return Table().GetAdministratorDataObject(type).at(GetCurrentLevel(type));
}

const SmallTownAdministratorDataObject& SmallTownAdministratorSo::GetNextSmallTownAdministratorDataObject(
    Type type) const {
    // The cap keeps the index inside the table: at kMaxSmallTownLevel this returns the same row as
    // the current level.
    return Table().GetAdministratorDataObject(type).at(std::min(GetCurrentLevel(type) + 1, kMaxSmallTownLevel));
}

int SmallTownAdministratorSo::GetLevelUpSummonCardCost(Type type) const {
    return GetSmallTownAdministratorDataObject(type).LevelUpSummonCardCost;
}

SMALL_TOWN_ADMINISTRATOR_EFFECT_TYPE SmallTownAdministratorSo::GetAdministratorEffectType(Type type) {
    return SmallTownAdministratorDataSo::GetAdministratorEffectType(type);
}

float SmallTownAdministratorSo::GetIncomeEffect(Type type) const {
    return Table().GetAdministratorDataObjectIncomeEffect(type, GetCurrentLevel(type));
}

float SmallTownAdministratorSo::GetSpeedEffect(Type type) const {
    return Table().GetAdministratorDataObjectSpeedEffect(type, GetCurrentLevel(type));
}

}  // namespace merrodale
