/*
 * Moves, caps and saves the time for which an offer is listed; a clock set back shifts both ends
 * by one amount, so the window keeps its length.
 */
#include "progression/offers/activity_window.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/numbers.h"
#include "infrastructure/save/saved_range.h"

namespace merrodale {

void ActivityWindow::SetActivityInterval(std::int64_t start, std::int64_t end) {
    ActivityStartTimestamp = start;
    ActivityEndTimestamp = end;
}

void ActivityWindow::FollowClock(std::int64_t now, std::int64_t longest) {
    // With now at 1000 and longest at 300, an end of 5000 becomes 1300, while an end of 1200
    // stays.
    if (ActivityLookTimestamp == 0) ActivityEndTimestamp = std::min(ActivityEndTimestamp, SaturatingAdd(now, longest));
    const std::int64_t back = ClockSetBack(ActivityLookTimestamp, now);
    ActivityStartTimestamp = SaturatingSubtract(ActivityStartTimestamp, back);
    ActivityEndTimestamp = SaturatingSubtract(ActivityEndTimestamp, back);
}

void ActivityWindow::Serialize(Archive& archive) {
    ARCHIVE_WITHIN(archive, kSavedSeconds, ActivityStartTimestamp, ActivityEndTimestamp, ActivityLookTimestamp);
}

}  // namespace merrodale
