#include "infrastructure/save/game_time.h"

#include "engine/core/archive.h"

namespace merrodale {

void GameTime::Serialize(Archive& archive) {
    ARCHIVE(archive, latestTimestamp, latestSmallTownTimestamp, latestWestWorldTimestamp);
}

}  // namespace merrodale
