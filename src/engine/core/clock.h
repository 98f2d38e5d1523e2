#pragma once

#include <compare>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace merrodale {

/// A date and time as a wall clock shows it, in whole seconds and without a zone: the difference of two is what the
/// calendar says, whatever daylight saving did in between. The default is the first second of the year 1.
class LocalTime {
public:
    static constexpr std::int64_t kSecondsPerDay = 86400;

    LocalTime() : LocalTime(1, 1, 1) {}
    LocalTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    /// Reads what `ToString` writes.
    static std::optional<LocalTime> Parse(std::string_view text);
    /// "2026-03-01T09:30:00"
    std::string ToString() const;

    int Year() const;
    int Month() const;
    int Day() const;
    /// The midnight that began this day.
    LocalTime Date() const;

    LocalTime AddSeconds(std::int64_t count) const;
    LocalTime AddDays(std::int64_t count) const { return AddSeconds(count * kSecondsPerDay); }
    /// In seconds.
    std::int64_t operator-(const LocalTime& other) const { return seconds - other.seconds; }
    auto operator<=>(const LocalTime&) const = default;

private:
    std::int64_t seconds;
};

/// The device's calendar clock. The player can set it, so it may jump either way; game time is the scheduler's.
class Clock {
public:
    virtual ~Clock() = default;

    /// Whole Unix seconds.
    virtual std::int64_t Now() const = 0;
    /// Unix milliseconds, of which `Now` is the whole seconds.
    virtual std::int64_t NowMilliseconds() const = 0;
    /// `Now` in the device's time zone.
    LocalTime LocalNow() const;
};

class SystemClock final : public Clock {
public:
    std::int64_t Now() const override;
    std::int64_t NowMilliseconds() const override;
};

/// A clock that never goes back, whatever the calendar clock does: it measures the time played. Only the difference of
/// two readings means anything.
class SteadyClock {
public:
    virtual ~SteadyClock() = default;

    virtual std::int64_t Milliseconds() const = 0;
};

class SystemSteadyClock final : public SteadyClock {
public:
    std::int64_t Milliseconds() const override;
};

/// A steady clock that moves only when told to, and only forward.
class ManualSteadyClock final : public SteadyClock {
public:
    std::int64_t Milliseconds() const override;
    void Advance(double seconds);

private:
    double elapsed = 0;
};

/// The `left` of a count-down that has not been looked at since it was read from a file that did not hold it.
inline constexpr std::int64_t kCountDownNotLookedAt = std::numeric_limits<std::int64_t>::min();

/// The seconds from `now` to `end` of a count-down that stood at `left` when it was last looked at. The player can set
/// the clock back, but not a count-down: then `end` moves back with the clock, so that the count goes on from `left`.
/// Forward, the count runs out as the clock says. A count-down not looked at yet has what its end says, but no more
/// than `whole`, where the length that it was granted is known.
std::int64_t CountDownTo(std::int64_t& end, std::int64_t left, std::int64_t now,
                         std::int64_t whole = std::numeric_limits<std::int64_t>::max());
/// How far the clock has gone back since `look`, the clock at the last look, which becomes `now`. 0 when it has not,
/// and at the first look, when `look` is 0.
std::int64_t ClockSetBack(std::int64_t& look, std::int64_t now);

/// A clock that moves only when told to.
class ManualClock final : public Clock {
public:
    explicit ManualClock(std::int64_t start) : start(start) {}

    std::int64_t Now() const override;
    std::int64_t NowMilliseconds() const override;
    void Advance(double seconds) { elapsed += seconds; }

private:
    std::int64_t start;
    double elapsed = 0;
};

}  // namespace merrodale
