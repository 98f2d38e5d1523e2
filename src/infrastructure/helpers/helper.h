#pragma once

#include <cstdint>
#include <string>

#include "engine/core/clock.h"

namespace merrodale {

/// The key of a day's counters, such as "2024-3-7".
std::string ToIntervalDateString(LocalTime dateTime);
/// A day's key further than this many days ahead of the clock was left by a clock that once ran far ahead and has since
/// been set right. It gives way, or such a clock would hold back the day's counters until the world caught up with it.
/// A week is the same bound after which the mark of paid time gives way.
inline constexpr std::int64_t kLongestDayAhead = 7;
/// Whether a counter kept for the day that `dayKey` names starts afresh at `dateTime`: on any later day, but not when
/// the clock is set back or the zone moves west, short of the key giving way. A key that names no day always does.
bool StartsAfreshOn(LocalTime dateTime, const std::string& dayKey);

namespace Helper {

/// The game clock: the device's time in whole Unix seconds.
inline std::int64_t Time(const Clock& clock) {
    return clock.Now();
}

/// "01:02:05", or from a day on "1 day 1 hours".
std::string CreateCountDownFormat(std::int64_t seconds);
/// "01:02:05", or from a day on "1day:1:1".
std::string CreateCountDownFormatTextWithDayHourMinutes(std::int64_t seconds);
/// "59s", "2m5s", "1h2m5s", or from a day on "1 day 1 hours".
std::string CreateCountDownFormatText(std::int64_t seconds);

/// An icon and "have/need", with the first in red while it is short; nothing when nothing is needed. An icon size of 0
/// is the text's own.
std::string CreatePriceString(int icon, double current, double target, float iconSize = 0);

}  // namespace Helper
}  // namespace merrodale
