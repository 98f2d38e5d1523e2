/*
 * Starts or ends the double-speed boost and passes its record through an archive, the offer's
 * window first.
 */
#include "progression/boosts/speed_up_data.h"

#include "infrastructure/save/saved_range.h"

namespace merrodale {

// SetAsEnd comes through here with an end one second ago, which makes the countdown -1. The base
// speed is left alone, so a coefficient of 6 with base 3 falls back to 3.
void SpeedUpData::SetAsSpeedUp(std::int64_t end, std::int64_t now) {
    ActivityEndTimestamp = end;
    SpeedUpEndTimestamp = end;
    CountDown = end - now;
}

void SpeedUpData::Serialize(Archive& archive) {
    constexpr SavedRange kBaseSpeeds{1, 10};  // what the cheat panel offers
    ActivityWindow::Serialize(archive);
    ARCHIVE_WITHIN(archive, kSavedSeconds, SpeedUpEndTimestamp);
    ARCHIVE_COUNT_DOWNS(archive, CountDown);
    ARCHIVE_WITHIN(archive, kBaseSpeeds, BaseSpeedCoefficient);
}

}  // namespace merrodale
