#include "progression/pass/pass_data.h"

#include <algorithm>

#include "infrastructure/common_type/tuning.h"
#include "infrastructure/save/saved_range.h"

namespace merrodale {

namespace {

// A clock set back, or a flight west, leaves the season and the day as they were: they end only once their ends have
// passed. Only a clock that stands more than a whole season before the season's start gives way, since the season
// then most likely began on a clock that ran far ahead, and would otherwise not end for years.
constexpr std::int64_t kLongestSeasonAhead = 2 * std::int64_t{CommonType::PASS_DURATION};

// The first whole number of periods from `start` that lies after `now`, also when the clock stands before `start`.
LocalTime NextBoundary(LocalTime start, LocalTime now, std::int64_t period) {
    const std::int64_t elapsed = ((now - start) % period + period) % period;
    return now.AddSeconds(period - elapsed);
}

}  // namespace

bool PassData::StartPassSystem(bool force, LocalTime now) {
    if (IsStartPass && !force) return false;
    StartTime = now.Date();
    IsStartPass = true;
    StartAllNew(now);
    return true;
}

bool PassData::RollOver(LocalTime now) {
    if (!IsStartPass) return false;
    const std::int64_t seasonLeft = PassEndTime - now;
    if (seasonLeft <= 0 || seasonLeft > kLongestSeasonAhead) {
        StartAllNew(now);
        return true;
    }
    if (TaskEndTime - now <= 0) {
        StartNewTaskData(now);
        return true;
    }
    return false;
}

PassTimeLeft PassData::GetPassTaskTimeDownLoad(LocalTime now) const {
    if (!IsStartPass) return {};
    // Never more than a season or a day, however far the clock has gone back.
    return {std::min(PassEndTime - now, std::int64_t{CommonType::PASS_DURATION}),
            std::min(TaskEndTime - now, std::int64_t{CommonType::PASS_TASK_DURATION})};
}

void PassData::StartAllNew(LocalTime now) {
    AllWeedSeedCount = 0;
    DiamondBuyTimes = 0;
    PassNormalRewardState.clear();
    PassHeightRewardState.clear();
    PassEndTime = NextBoundary(StartTime, now, CommonType::PASS_DURATION);
    StartNewTaskData(now);
}

void PassData::StartNewTaskData(LocalTime now) {
    TaskEndTime = NextBoundary(StartTime, now, CommonType::PASS_TASK_DURATION);
    PassTaskSystemData.ClearOldTask();
}

void PassData::Serialize(Archive& archive) {
    ARCHIVE(archive, PassTaskSystemData, PassNormalRewardState, PassHeightRewardState, TaskEndTime, PassEndTime,
            StartTime, IsStartPass, VavavoDodePurchaseEndTime);
    ARCHIVE_WITHIN(archive, kSavedCount, AllWeedSeedCount, DiamondBuyTimes);
}

}  // namespace merrodale
