#include "progression/boosts/no_sleep_data.h"

#include "engine/core/archive.h"

namespace merrodale {

void NoSleepData::SetAsNoSleep(std::int64_t end, std::int64_t now) {
    ActivityEndTimestamp = end;
    NoSleepEndTimestamp = end;
    ResetCountDown(now);
}

void NoSleepData::Serialize(Archive& archive) {
    ActivityWindow::Serialize(archive);
    ARCHIVE(archive, NoSleepEndTimestamp, CountDown);
}

}  // namespace merrodale
