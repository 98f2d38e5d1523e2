#pragma once

#include <cstdint>

namespace merrodale {

class Archive;

/// The time for which an offer is listed on the main screen: from its start up to, but not including, its end.
struct ActivityWindow {
    std::int64_t ActivityStartTimestamp = 0;
    std::int64_t ActivityEndTimestamp = 0;

    bool IsOpenAt(std::int64_t now) const { return ActivityStartTimestamp <= now && now < ActivityEndTimestamp; }
    void SetActivityInterval(std::int64_t start, std::int64_t end);

    void Serialize(Archive& archive);
};

}  // namespace merrodale
