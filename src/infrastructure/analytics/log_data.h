#pragma once

#include "engine/core/ordered_map.h"

namespace merrodale {

class Archive;
class EventLogManager;

/// Four saved counters, each of which sends a conversion event once as it reaches each of its thresholds.
struct LogData {
    /// From a threshold to whether its event has been sent.
    using Thresholds = OrderedMap<int, bool>;

    void LogOpenGameCounts(const EventLogManager& eventLog);
    void LogGetMissionRewardsCounts(const EventLogManager& eventLog);
    void LogClaimOrdersCounts(const EventLogManager& eventLog);
    void LogRvCounts(const EventLogManager& eventLog);

    void Serialize(Archive& archive);

    int OpenGameCount = 0;
    Thresholds OpenGameCounts{{2, false}, {3, false}, {5, false}};
    int GetMissionRewardCount = 0;
    Thresholds GetMissionRewardCounts{{1, false}, {2, false}, {3, false}, {5, false}};
    int ClaimOrdersCount = 0;
    Thresholds ClaimOrdersCounts{{1, false}, {2, false}, {5, false}};
    int RvCount = 0;
    Thresholds RvCounts{{1, false}, {2, false}, {5, false}};
};

}  // namespace merrodale
