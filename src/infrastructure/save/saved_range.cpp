/*
 * Checks numbers as they are read from a save and names the one that is out of range; writing is
 * not checked.
 */
#include "infrastructure/save/saved_range.h"

#include <fmt/format.h>

#include "engine/core/clock.h"
#include "engine/core/strings.h"

namespace merrodale {

void RequireWithin(const Archive& archive, SavedRange range, std::string_view names,
                   std::initializer_list<double> values) {
    if (!archive.IsReading()) return;
    for (std::size_t index = 0; const double value : values) {
        if (value < range.low || value > range.high) {
            // The names are split only on failure, and the index picks the one at the value's
            // position, so both lists must have the same order.
            throw JsonError(fmt::format("{} is {}, outside {} to {}", Trim(Split(names, ',').at(index)), value,
                                        range.low, range.high));
        }
        ++index;
    }
}

void ArchiveCountDowns(Archive& archive, std::string_view names, std::span<std::int64_t* const> countDowns) {
    const std::vector<std::string_view> nameList = Split(names, ',');
    for (std::size_t index = 0; std::int64_t* const countDown : countDowns) {
        const std::string_view name = Trim(nameList.at(index++));
        if (!archive.IsReading()) {
            // Leaving it out keeps the marker value out of the file.
            if (*countDown != kCountDownNotLookedAt) archive.Member(name, *countDown);
            continue;
        }
        *countDown = kCountDownNotLookedAt;
        archive.Member(name, *countDown);
        // The marker, still there when the file has no such member, is exempt from the range.
        if (*countDown != kCountDownNotLookedAt) {
            RequireWithin(archive, kSavedSeconds, name, {static_cast<double>(*countDown)});
        }
    }
}

}  // namespace merrodale
