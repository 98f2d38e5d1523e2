#pragma once

#include <cstdint>
#include <limits>

namespace merrodale {

class Archive;

/// The time for which an offer is listed on the main screen: from its start up to, but not including, its end.
struct ActivityWindow {
    std::int64_t ActivityStartTimestamp = 0;
    std::int64_t ActivityEndTimestamp = 0;
    std::int64_t ActivityLookTimestamp = 0;  // the clock at the last tick; 0 before the first

    bool IsOpenAt(std::int64_t now) const { return ActivityStartTimestamp <= now && now < ActivityEndTimestamp; }
    void SetActivityInterval(std::int64_t start, std::int64_t end);
    /// Takes the window back with a clock that has gone back since the last tick, so that it never has more left. At
    /// the first look, as of a file that did not hold it, the window has no more than `longest` left.
    void FollowClock(std::int64_t now, std::int64_t longest = std::numeric_limits<std::int64_t>::max());

    void Serialize(Archive& archive);
};

}  // namespace merrodale
