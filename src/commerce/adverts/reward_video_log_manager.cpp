#include "commerce/adverts/reward_video_log_manager.h"

#include "infrastructure/analytics/event_log_manager.h"
#include "infrastructure/analytics/log_data.h"
#include "infrastructure/helpers/helper.h"
#include "infrastructure/save/storage_data_so.h"

namespace merrodale {

// A clock set back, or a flight west, keeps the day's count: it starts again only on a later day.
bool RewardVideoLogManager::GetIfTheSameDate() const {
    return !StartsAfreshOn(clock.LocalNow(), storage.GameDate);
}

void RewardVideoLogManager::Initialize() {
    if (GetIfTheSameDate()) return;
    storage.GameDate = ToIntervalDateString(clock.LocalNow());
    storage.rvCount = 0;
}

void RewardVideoLogManager::LogRvCount() {
    Initialize();
    eventLog.EventLog("ad_rewarded_today", {{"rvCount", ++storage.rvCount}});
    storage.LogData->LogRvCounts(eventLog);
}

}  // namespace merrodale
