/*
 * Works out how long an advert spot's pause and showing still have, and saves their end times. The
 * count-downs are not saved, so ResetCountDown must run before CanShow and CanHide mean anything.
 */
#include "progression/offers/base_ad_spot_data.h"

#include <algorithm>
#include <utility>

#include "engine/core/archive.h"
#include "engine/core/clock.h"
#include "engine/core/numbers.h"
#include "infrastructure/save/saved_range.h"

namespace merrodale {

void BaseAdSpotData::ResetCountDown(std::int64_t now, std::int64_t longestKeep, std::int64_t longestInterval) {
    if (LookTimestamp == 0) {
        for (auto [end, longest] :
             {std::pair{&KeepEndTimeStamp, longestKeep}, {&IntervalEndTimeStamp, longestInterval}}) {
            // Capping kNever would give the phase that is not running a real end.
            if (*end != kNever) *end = std::min(*end, SaturatingAdd(now, longest));
        }
    }
    const std::int64_t back = ClockSetBack(LookTimestamp, now);
    for (std::int64_t* end : {&IntervalEndTimeStamp, &KeepEndTimeStamp}) {
        if (*end != kNever) *end = SaturatingSubtract(*end, back);
    }
    IntervalEndCountDown = SaturatingSubtract(IntervalEndTimeStamp, now);
    KeepEndCountDown = SaturatingSubtract(KeepEndTimeStamp, now);
}

void BaseAdSpotData::Serialize(Archive& archive) {
    ARCHIVE(archive, IntervalEndTimeStamp, KeepEndTimeStamp, IsClicked);
    ARCHIVE_WITHIN(archive, kSavedSeconds, LookTimestamp);
}

}  // namespace merrodale
