#include "progression/pass/pass_data.h"

#include "infrastructure/common_type/tuning.h"
#include "infrastructure/save/saved_range.h"

namespace merrodale {

namespace {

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
    const PassTimeLeft left = GetPassTaskTimeDownLoad(now);
    if (left.season <= 0 || left.season > CommonType::PASS_DURATION) {
        StartAllNew(now);
        return true;
    }
    if (left.day <= 0) {
        StartNewTaskData(now);
        return true;
    }
    return false;
}

PassTimeLeft PassData::GetPassTaskTimeDownLoad(LocalTime now) const {
    if (!IsStartPass) return {};
    return {PassEndTime - now, TaskEndTime - now};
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
