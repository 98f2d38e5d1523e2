#pragma once

#include <optional>
#include <string>

#include "engine/core/channel.h"
#include "engine/core/ordered_map.h"
#include "infrastructure/enums/town_types.h"

namespace merrodale {

class Clock;
class EventLogManager;
class FestivalSo;
class GlobalConfigDataManager;
class GlobalDataManager;
class SmallTownAdministratorSo;
class TextTable;
struct SmallTownData;
struct SmallTownDataObject;

/// The rules of the town's buildings. A building is opened by a festival, built and levelled with experience, earns
/// small-town coins in cycles that do not bank, and gives the factory one bonus.
class SmallTownSo {
public:
    using Type = SMALL_TOWN_TYPES;
    /// For a `level` argument: the level that the building has now.
    static constexpr int kSavedLevel = -1;

    struct Raised {
        Channel<>& balanceUpdatedSE;
        Channel<>& smallTownBuildLevelUpSE;
        Channel<Type>& showSmallTownCollectEffectSE;
    };

    SmallTownSo(GlobalDataManager& globalData, const GlobalConfigDataManager& config,
                SmallTownAdministratorSo& smallTownAdministratorSo, const FestivalSo& festivalSo, const Clock& clock,
                const TextTable& texts, EventLogManager& eventLog, Raised channels);

    int GetLevel(Type type) const;
    bool GetIsUnLock(Type type) const;
    bool GetIsMaxLevel(Type type) const;
    /// What the player has to do to open it, translated.
    std::string GetUnLockTip(Type type) const;
    bool GetIsOpenAutoCollect(Type type) const;
    int GetAutoCollectLevel(Type type) const;

    /// Doubled while the town's or the factory's income boost runs.
    double GetSmallTownItemIncomePerSecond(Type type, int level = kSavedLevel) const;
    double GetSmallTownItemIncomePerHour(Type type, int level = kSavedLevel) const;
    /// Of all open buildings.
    double GetIncomePerSecond() const;
    /// One cycle: its length, cut to whole seconds or minutes, and what it pays.
    float GetSmallTownItemDurationSecond(Type type, int level = kSavedLevel) const;
    float GetSmallTownItemDurationMinute(Type type, int level = kSavedLevel) const;
    double GetSmallTownItemBuildReward(Type type, int level = kSavedLevel) const;

    double GetSmallTownItemLevelUpNeed(Type type, int level = kSavedLevel) const;
    /// Open, below the last level, and affordable.
    bool CouldLevelUp(Type type) const;
    bool CheckCouldLevelUp() const;
    /// Builds or levels it. Changes nothing and returns false when it is at the last level or experience is short.
    bool LevelUp(Type type);

    /// Works out how far the cycle is, from 0 to 1, and lets the administrator collect a full one.
    float RefreshBuildProcess(Type type);
    /// Collects, if the cycle was full when it was last refreshed.
    void SendSmallTownBuildReward(Type type);
    /// Whether it is waiting for the player's tap.
    bool CheckItemCouldCollect(Type type) const;
    /// The first building that is; it is also left in `guideType`.
    std::optional<Type> CheckAllCouldCollect();

    /// A building's bonus. The factory asks GlobalDataManager instead, which knows when the town does not count.
    double GetEffect(Type type, int level = kSavedLevel) const;
    double Line1EarningsEffect() const { return GetEffect(Type::SMALL_TOWN_1); }
    double MachineLevelUpCostEffect() const { return GetEffect(Type::SMALL_TOWN_2); }
    double Line2EarningsEffect() const { return GetEffect(Type::SMALL_TOWN_3); }
    double ClipSpeedEffect() const { return GetEffect(Type::SMALL_TOWN_4); }
    int OrderIntervalTimeEffect() const { return static_cast<int>(GetEffect(Type::SMALL_TOWN_5)); }
    double Line3EarningsEffect() const { return GetEffect(Type::SMALL_TOWN_6); }
    double NormalOrderCoiEarningsEffect() const { return GetEffect(Type::SMALL_TOWN_7); }
    double OfflineRewardEffect() const { return GetEffect(Type::SMALL_TOWN_8); }
    int OfflineMaxTimesEffect() const { return static_cast<int>(GetEffect(Type::SMALL_TOWN_9)); }
    double FactoryIncomeEffect() const { return GetEffect(Type::SMALL_TOWN_10); }
    /// "1.25", or "5%" for the bonuses that are shares.
    std::string GetEffectString(Type type, int level = kSavedLevel) const;

    /// The building whose level-up page is open or opening.
    Type CurrentActiveSmallTownType = Type::SMALL_TOWN_1;
    /// The building that the tutorial collects.
    Type guideType = Type::SMALL_TOWN_1;

private:
    SmallTownData& Data() const;
    const SmallTownDataObject& Row(Type type, int level) const;
    bool IsCycleFull(Type type) const;

    GlobalDataManager& globalData;
    const GlobalConfigDataManager& config;
    SmallTownAdministratorSo& smallTownAdministratorSo;
    const FestivalSo& festivalSo;
    const Clock& clock;
    const TextTable& texts;
    EventLogManager& eventLog;
    Raised channels;
    OrderedMap<Type, float> SmallTownBuildProcessDic;
};

}  // namespace merrodale
