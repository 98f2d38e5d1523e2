#pragma once

// Saved numbers that the game computes with are read within a range, so that a wild one is damage found at load and
// never an overflow later:
//
//     ARCHIVE_WITHIN(archive, kSavedSeconds, EndTimestamp, CountDown);
//
// A refusal costs the player the newest save, so each range reaches far beyond what a game can produce.

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <span>
#include <string_view>

#include "engine/core/archive.h"

namespace merrodale {

/// Both ends are included.
struct SavedRange {
    double low = 0;
    double high = 0;
};

/// A timestamp, a countdown or a duration.
inline constexpr SavedRange kSavedSeconds{-1e12, 1e12};
/// A count of things, of which several can be added up in an int.
inline constexpr SavedRange kSavedCount{0, 1e8};
/// A balance, a reward, or a tally that saturates.
inline constexpr SavedRange kSavedAmount{0, std::numeric_limits<double>::max()};
/// One axis of a place in the world.
inline constexpr SavedRange kSavedCoordinate{-1e5, 1e5};

/// When reading, throws a JsonError that names the first value outside the range. `names` are separated by commas.
void RequireWithin(const Archive& archive, SavedRange range, std::string_view names,
                   std::initializer_list<double> values);

template <class... Number>
void ArchiveWithin(Archive& archive, SavedRange range, std::string_view names, Number&... values) {
    archive.Members(names, values...);
    RequireWithin(archive, range, names, {static_cast<double>(values)...});
}

#define ARCHIVE_WITHIN(archive, range, ...) ArchiveWithin(archive, range, #__VA_ARGS__, __VA_ARGS__)

/// Count-downs that follow from an end stamp and are saved beside it, within kSavedSeconds. One that a file does not
/// hold reads as kCountDownNotLookedAt, so that its first look takes what its end says; one not looked at since is
/// left out when writing, as it was in the file.
void ArchiveCountDowns(Archive& archive, std::string_view names, std::span<std::int64_t* const> countDowns);

template <class... CountDown>
void ArchiveCountDowns(Archive& archive, std::string_view names, CountDown&... countDowns) {
    std::int64_t* const list[] = {&countDowns...};
    ArchiveCountDowns(archive, names, std::span<std::int64_t* const>(list));
}

#define ARCHIVE_COUNT_DOWNS(archive, ...) ArchiveCountDowns(archive, #__VA_ARGS__, __VA_ARGS__)

}  // namespace merrodale
