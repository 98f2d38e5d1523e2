/*
 * Starts the no-sleep boost and passes its record through an archive. The countdown is set along
 * with both ends, so IsNoSleep answers correctly before the next tick.
 */
#include "progression/boosts/no_sleep_data.h"

#include "infrastructure/save/saved_range.h"

namespace merrodale {

void NoSleepData::SetAsNoSleep(std::int64_t end, std::int64_t now) {
    ActivityEndTimestamp = end;
    NoSleepEndTimestamp = end;
    CountDown = end - now;
}

void NoSleepData::Serialize(Archive& archive) {
    ActivityWindow::Serialize(archive);
    ARCHIVE_WITHIN(archive, kSavedSeconds, NoSleepEndTimestamp);
    ARCHIVE_COUNT_DOWNS(archive, CountDown);
}

}  // namespace merrodale
