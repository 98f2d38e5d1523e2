#pragma once

#include <cstdint>
#include <string>

#include "engine/core/clock.h"

namespace merrodale {

/// The key of a day's counters, such as "2024-3-7".
std::string ToIntervalDateString(LocalTime dateTime);
/// Whether the day of `dateTime` comes after the day that `key` names. A key that names no day is before every day.
bool IsDayAfter(LocalTime dateTime, const std::string& key);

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
