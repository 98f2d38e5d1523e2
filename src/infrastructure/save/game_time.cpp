#include "infrastructure/save/game_time.h"

#include "infrastructure/save/saved_range.h"

namespace merrodale {

void GameTime::Serialize(Archive& archive) {
    ARCHIVE_WITHIN(archive, kSavedSeconds, latestTimestamp, latestSmallTownTimestamp, latestWestWorldTimestamp);
}

}  // namespace merrodale
