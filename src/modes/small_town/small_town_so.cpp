/*
 * Turns a building's table row, its administrator's effects and the income boosts into rates,
 * cycle lengths and payments, and carries out levelling and collecting. RefreshBuildProcess stores
 * each cycle's progress in SmallTownBuildProcessDic, and collecting relies on that stored value,
 * not on the clock. A building therefore has to be refreshed before it can pay. Levels, cycle
 * starts and balances live in the saved data, whereas the progress is only held here.
 */
#include "modes/small_town/small_town_so.h"

#include <algorithm>
#include <cmath>

#include "engine/content/text_table.h"
#include "engine/core/clock.h"
#include "infrastructure/analytics/event_log_manager.h"
#include "infrastructure/common_type/town_tables.h"
#include "infrastructure/config/global_config_data_manager.h"
#include "infrastructure/global_data_manager.h"
#include "modes/festival/festival_so.h"
#include "modes/small_town/small_town_administrator_so.h"
#include "modes/small_town/small_town_data.h"
#include "modes/small_town/small_town_data_so.h"
#include "progression/boosts/money_up_data.h"

namespace merrodale {

SmallTownSo::SmallTownSo(GlobalDataManager& globalData, const GlobalConfigDataManager& config,
                         SmallTownAdministratorSo& smallTownAdministratorSo, const FestivalSo& festivalSo,
                         const Clock& clock, const TextTable& texts, EventLogManager& eventLog, Raised channels)
    : globalData(globalData),
      config(config),
      smallTownAdministratorSo(smallTownAdministratorSo),
      festivalSo(festivalSo),
      clock(clock),
      texts(texts),
      eventLog(eventLog),
      channels(channels) {}

SmallTownData& SmallTownSo::Data() const {
    return *globalData.StorageDataSo.SmallTownData;
}

// Replaces kSavedLevel with the building's present level before the lookup, because GetFestival
// would take -1 for row 0.
const SmallTownDataObject& SmallTownSo::Row(Type type, int level) const {
    return config.GetSmallTownDataSo()
        .SmallTownDataObjects.at(ToInt(type))
        .GetFestival(level == kSavedLevel ? GetLevel(type) : level);
}

int SmallTownSo::GetLevel(Type type) const {
    return Data().GetLevel(type);
}

bool SmallTownSo::GetIsUnLock(Type type) const {
    return Data().IsOpen(type);
}

bool SmallTownSo::GetIsMaxLevel(Type type) const {
    return Data().GetIsFullLevel(type);
}

std::string SmallTownSo::GetUnLockTip(Type type) const {
    // The cast relies on a building and the festival that opens it having the same number.
    const bool isOnOffer = festivalSo.IsUnlocked(static_cast<FESTIVAL_ORDER_TYPE>(type)).unlocked;
    return texts.Translate(isOnOffer ? "small_town_lock_tip_1" : "small_town_lock_tip");
}

bool SmallTownSo::GetIsOpenAutoCollect(Type type) const {
    return smallTownAdministratorSo.IsAutoCollect(AdministratorOf(type));
}

int SmallTownSo::GetAutoCollectLevel(Type type) const {
    return smallTownAdministratorSo.GetAutoCollectLevel(AdministratorOf(type));
}

double SmallTownSo::GetSmallTownItemIncomePerSecond(Type type, int level) const {
    // A speed administrator raises the rate as much as it shortens the cycle, so a cycle pays the same, only sooner.
    const auto administrator = AdministratorOf(type);
    // With 600 coins an hour, a 30-minute cycle, a speed effect of 2 and no other effects, the
    // rate becomes 1200 and the cycle 900 seconds. That pays 300, as 1800 seconds at 600 would.
    const float perHour = smallTownAdministratorSo.GetIncomeEffect(administrator) * Row(type, level).RewardPreHour *
                          smallTownAdministratorSo.GetSpeedEffect(administrator);
    const StorageDataSo& storage = globalData.StorageDataSo;
    // The larger coefficient counts, not the product: with both boosts at 2 the income doubles and
    // does not quadruple.
    const int boost = std::max(storage.MoneyUpData->GetIncomeCoefficient(),
                               storage.SmallTownExperienceUpData->GetIncomeCoefficient());
    return perHour / 3600 * static_cast<float>(boost);
}

double SmallTownSo::GetSmallTownItemIncomePerHour(Type type, int level) const {
    return GetSmallTownItemIncomePerSecond(type, level) * 3600;
}

double SmallTownSo::GetIncomePerSecond() const {
    double total = 0;
    for (const Type type : Data().OpenSmallTownTypes) {
        total += GetSmallTownItemIncomePerSecond(type);
    }
    return total;
}

float SmallTownSo::GetSmallTownItemDurationSecond(Type type, int level) const {
    const auto seconds = static_cast<float>(Row(type, level).RewardInterval * 60);
    // A 7-minute cycle at speed 1.6 is 262.5 seconds, cut to 262; GetSmallTownItemDurationMinute
    // then makes it 4 minutes.
    return std::floor(seconds / smallTownAdministratorSo.GetSpeedEffect(AdministratorOf(type)));
}

float SmallTownSo::GetSmallTownItemDurationMinute(Type type, int level) const {
    return std::floor(GetSmallTownItemDurationSecond(type, level) / 60);
}

double SmallTownSo::GetSmallTownItemBuildReward(Type type, int level) const {
    // Uses the shortened and rounded cycle length, then drops any fraction of a coin.
    return std::floor(GetSmallTownItemIncomePerSecond(type, level) * GetSmallTownItemDurationSecond(type, level));
}

double SmallTownSo::GetSmallTownItemLevelUpNeed(Type type, int level) const {
    return Row(type, level).LevelUpNeedEmpirical;
}

bool SmallTownSo::CouldLevelUp(Type type) const {
    return GetIsUnLock(type) && !GetIsMaxLevel(type) &&
           globalData.StorageDataSo.SmallTownBuildEmpiricalBalance->CanDecrAmount(GetSmallTownItemLevelUpNeed(type));
}

bool SmallTownSo::CheckCouldLevelUp() const {
    return std::ranges::any_of(Data().OpenSmallTownTypes, [this](Type type) { return CouldLevelUp(type); });
}

// Does not ask whether the building is open, so the caller has to know that; CouldLevelUp does
// include the test.
bool SmallTownSo::LevelUp(Type type) {
    if (GetIsMaxLevel(type)) return false;
    // The row of the present level holds the price of the next one, so the price is read before
    // the level rises. Payment is the last condition, so a refusal costs nothing.
    if (!globalData.StorageDataSo.SmallTownBuildEmpiricalBalance->TryDecrAmount(GetSmallTownItemLevelUpNeed(type)))
        return false;
    const int level = Data().LevelUp(type);
    // Raised after both the payment and the new level are stored, so that listeners read the new
    // state.
    channels.balanceUpdatedSE.Raise();
    channels.smallTownBuildLevelUpSE.Raise();
    eventLog.EventLog(Format("small_town_{0}_upgrade", type), {{"level", level}});
    eventLog.EventLog(Format("park_{0}_upgrade", type));
    globalData.IncrPassTask("level_up_small_town");
    return true;
}

// A building that has not been refreshed yet has no entry and counts as not full.
bool SmallTownSo::IsCycleFull(Type type) const {
    return SmallTownBuildProcessDic.GetOr(type, 0) >= 1;
}

float SmallTownSo::RefreshBuildProcess(Type type) {
    const float progress = Data().GetBuildDuration(type, clock.Now()) / GetSmallTownItemDurationSecond(type);
    // 450 seconds of a 900-second cycle store 0.5. The clamp also brings the very long duration
    // before the first collect down to 1, and a negative one up to 0.
    SmallTownBuildProcessDic.Set(type, std::clamp(progress, 0.0f, 1.0f));
    if (GetIsOpenAutoCollect(type)) SendSmallTownBuildReward(type);
    // Read back from the map because the collection above may have reset it to 0.
    return SmallTownBuildProcessDic.At(type);
}

void SmallTownSo::SendSmallTownBuildReward(Type type) {
    if (!IsCycleFull(type)) return;
    // Worked out at the moment of collecting, so the level, effects and boosts in force now apply
    // to the whole cycle.
    const double reward = GetSmallTownItemBuildReward(type);
    channels.showSmallTownCollectEffectSE.Raise(type);
    globalData.IncrSmallTownBalance(reward);
    // The next cycle starts now, not when the last one filled: a 15-minute cycle left for three
    // hours pays once.
    Data().SmallTownBuildStateObjects.At(type)->StartCollectTime = clock.Now();
    Data().IsCollectOnce = true;
    // Without this reset, a second call before the next refresh would pay again.
    SmallTownBuildProcessDic.Set(type, 0);
}

bool SmallTownSo::CheckItemCouldCollect(Type type) const {
    return !GetIsOpenAutoCollect(type) && IsCycleFull(type);
}

std::optional<SMALL_TOWN_TYPES> SmallTownSo::CheckAllCouldCollect() {
    for (const Type type : Data().OpenSmallTownTypes) {
        // Buildings are tried in the order they opened. The assignment happens only on a match, so
        // `guideType` keeps its former value when nothing is waiting.
        if (CheckItemCouldCollect(type)) return guideType = type;
    }
    return std::nullopt;
}

double SmallTownSo::GetEffect(Type type, int level) const {
    return Row(type, level).Effect;
}

std::string SmallTownSo::GetEffectString(Type type, int level) const {
    // The effects of these two are fractions, so 0.05 is shown as 5%.
    const bool isShare = type == Type::SMALL_TOWN_2 || type == Type::SMALL_TOWN_7;
    return NumberText(Row(type, level).Effect, isShare ? "p0" : "");
}

}  // namespace merrodale
