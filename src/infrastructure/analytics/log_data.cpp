/*
 * Counts four kinds of action and reports a conversion event as a count reaches a threshold. Each
 * Log method hands its own counter, threshold map and name pattern to Count, which changes the
 * first two in place. Serialize carries the counters and the sent flags together, so a reported
 * threshold stays reported after a reload.
 */
#include "infrastructure/analytics/log_data.h"

#include "engine/core/archive.h"
#include "engine/core/format.h"
#include "engine/core/numbers.h"
#include "infrastructure/analytics/event_log_manager.h"

namespace merrodale {
namespace {

void Count(int& counter, LogData::Thresholds& thresholds, std::string_view eventName, const EventLogManager& eventLog) {
    counter = SaturatingAdd(counter, 1);
    for (auto& [threshold, isSent] : thresholds) {
        // A threshold that was passed unsent still goes out on the next count. With 2, 3 and 5,
        // the second call sends Open_game2 and leaves the others waiting.
        if (isSent || threshold > counter) continue;
        eventLog.EventLogConversionEvent(Format(eventName, threshold));
        isSent = true;
    }
}

}  // namespace

void LogData::LogOpenGameCounts(const EventLogManager& eventLog) {
    Count(OpenGameCount, OpenGameCounts, "Open_game{0}", eventLog);
}

void LogData::LogGetMissionRewardsCounts(const EventLogManager& eventLog) {
    Count(GetMissionRewardCount, GetMissionRewardCounts, "mission_get_reward{0}", eventLog);
}

void LogData::LogClaimOrdersCounts(const EventLogManager& eventLog) {
    Count(ClaimOrdersCount, ClaimOrdersCounts, "order_claim{0}", eventLog);
}

void LogData::LogRvCounts(const EventLogManager& eventLog) {
    Count(RvCount, RvCounts, "watch_rewarded_video{0}", eventLog);
}

void LogData::Serialize(Archive& archive) {
    ARCHIVE(archive, OpenGameCount, OpenGameCounts, GetMissionRewardCount, GetMissionRewardCounts, ClaimOrdersCount,
            ClaimOrdersCounts, RvCount, RvCounts);
}

}  // namespace merrodale
