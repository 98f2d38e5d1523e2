#include "commerce/adverts/reward_video_log_manager.h"

#include "infrastructure/analytics/event_log_manager.h"
#include "infrastructure/analytics/log_data.h"
#include "infrastructure/helpers/helper.h"
#include "infrastructure/save/storage_data_so.h"

namespace merrodale {

bool RewardVideoLogManager::GetIfTheSameDate() const {
    return storage.GameDate == ToIntervalDateString(clock.LocalNow());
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
