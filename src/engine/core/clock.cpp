/*
 * Converts between calendar fields and a count of seconds, provides system clocks and manual ones,
 * and guards countdowns against a wall clock that is set back. A `LocalTime` stores just the
 * seconds since 1970 of its own calendar reading, with no time zone; `Clock::LocalNow` is where
 * the zone is applied.
 */
#include "engine/core/clock.h"

#include <fmt/core.h>

#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/core/numbers.h"
#include "engine/core/strings.h"

namespace merrodale {
namespace {

namespace chrono = std::chrono;

chrono::sys_days DayOf(std::int64_t seconds) {
    // Flooring matters before 1970: second -1 belongs to 31 December 1969, where plain division
    // would give 1 January 1970.
    return chrono::floor<chrono::days>(chrono::sys_seconds(chrono::seconds(seconds)));
}

chrono::year_month_day CalendarDateOf(std::int64_t seconds) {
    return DayOf(seconds);
}

}  // namespace

LocalTime::LocalTime(int year, int month, int day, int hour, int minute, int second) {
    const chrono::sys_days date = chrono::year(year) / month / day;
    seconds = date.time_since_epoch().count() * kSecondsPerDay + hour * 3600LL + minute * 60LL + second;
}

std::optional<LocalTime> LocalTime::Parse(std::string_view text) {
    if (text.size() != std::string_view("2026-03-01T09:30:00").size()) return std::nullopt;
    const auto field = [text](std::size_t at, std::size_t length) {
        // An unreadable field becomes 0 and needs no check of its own, because the comparison
        // below catches it. So it does with 30 February 2026, which turns into 2 March and prints
        // differently.
        return static_cast<int>(ParseInteger(text.substr(at, length)).value_or(0));
    };
    const LocalTime time(field(0, 4), field(5, 2), field(8, 2), field(11, 2), field(14, 2), field(17, 2));
    // Only a real date, properly written, prints as it was read.
    return time.ToString() == text ? std::optional(time) : std::nullopt;
}

std::string LocalTime::ToString() const {
    // Between 0 and 86399, since `Date` rounds down. For 09:30:00 it is 34200: 34200 / 3600 is 9,
    // and 570 % 60 is 30.
    const std::int64_t sinceMidnight = *this - Date();
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", Year(), Month(), Day(), sinceMidnight / 3600,
                       sinceMidnight / 60 % 60, sinceMidnight % 60);
}

int LocalTime::Year() const {
    return static_cast<int>(CalendarDateOf(seconds).year());
}

int LocalTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDateOf(seconds).month()));
}

int LocalTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDateOf(seconds).day()));
}

LocalTime LocalTime::Date() const {
    LocalTime midnight;
    midnight.seconds = DayOf(seconds).time_since_epoch().count() * kSecondsPerDay;
    return midnight;
}

LocalTime LocalTime::AddSeconds(std::int64_t count) const {
    LocalTime later = *this;
    later.seconds += count;
    return later;
}

LocalTime Clock::LocalNow() const {
    const std::time_t now = Now();
    std::tm local{};
    localtime_r(&now, &local);
    // `tm` counts years from 1900 and months from 0.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

std::int64_t SystemClock::Now() const {
    return chrono::system_clock::to_time_t(chrono::system_clock::now());
}

std::int64_t SystemClock::NowMilliseconds() const {
    return chrono::floor<chrono::milliseconds>(chrono::system_clock::now()).time_since_epoch().count();
}

std::int64_t SystemSteadyClock::Milliseconds() const {
    // The steady clock starts at an arbitrary point, so only differences between two readings mean
    // anything.
    return chrono::floor<chrono::milliseconds>(chrono::steady_clock::now()).time_since_epoch().count();
}

namespace {

// Sixty frames are a second, even when their sum is a hair short of one.
constexpr double kFrameSumTolerance = 1e-4;

std::int64_t MillisecondsIn(double seconds) {
    // Sixty steps of 1/60 may add up to 0.9999999; with the tolerance that floors to 1000
    // milliseconds, not 999.
    return static_cast<std::int64_t>(std::floor((seconds + kFrameSumTolerance) * 1000));
}

}  // namespace

std::int64_t ManualClock::Now() const {
    return start + static_cast<std::int64_t>(std::floor(elapsed + kFrameSumTolerance));
}

// The whole seconds of this are `Now`.
std::int64_t ManualClock::NowMilliseconds() const {
    return start * 1000 + MillisecondsIn(elapsed);
}

std::int64_t ManualSteadyClock::Milliseconds() const {
    return MillisecondsIn(elapsed);
}

void ManualSteadyClock::Advance(double seconds) {
    // A negative step or NaN fails the comparison and is ignored, so the clock can't run
    // backwards.
    if (seconds > 0) elapsed += seconds;
}

// Gives the time left until `end`, never more than `left`, the amount seen at the last look. With
// `end` 100, `left` 30 and `now` set back to 50, 50 would remain; so `end` moves to 80 and 30 is
// returned. A clock set forward is taken at its word, and the result is negative once `end` has
// passed. `left` is passed by value, so the caller has to keep the result for the next look.
std::int64_t CountDownTo(std::int64_t& end, std::int64_t left, std::int64_t now, std::int64_t whole) {
    if (left == kCountDownNotLookedAt) left = whole;
    const std::int64_t seen = SaturatingSubtract(end, now);
    if (seen <= left) return seen;
    end = SaturatingAdd(now, left);
    return left;
}

std::int64_t ClockSetBack(std::int64_t& look, std::int64_t now) {
    const std::int64_t back = look > now ? look - now : 0;
    // Moved in either case, so one setback is reported once: from 100 to 70 gives 30, and a
    // further look at 75 gives 0.
    look = now;
    return back;
}

}  // namespace merrodale
