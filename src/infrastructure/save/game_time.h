#pragma once

#include <cstdint>

namespace merrodale {

class Archive;

/// When each place was last seen running, in Unix seconds. Offline earnings are measured from these stamps.
struct GameTime {
    std::int64_t latestTimestamp = 0;           // the factory or the small town; the save hub starts it at the clock
    std::int64_t latestSmallTownTimestamp = 0;  // 0 until the first visit
    std::int64_t latestWestWorldTimestamp = 0;  // 0 until the first visit of a cycle

    void Serialize(Archive& archive);
};

}  // namespace merrodale
