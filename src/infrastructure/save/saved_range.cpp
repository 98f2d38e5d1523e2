#include "infrastructure/save/saved_range.h"

#include <fmt/format.h>

#include "engine/core/strings.h"

namespace merrodale {

void RequireWithin(const Archive& archive, SavedRange range, std::string_view names,
                   std::initializer_list<double> values) {
    if (!archive.IsReading()) return;
    for (std::size_t index = 0; const double value : values) {
        if (value < range.low || value > range.high) {
            throw JsonError(fmt::format("{} is {}, outside {} to {}", Trim(Split(names, ',').at(index)), value,
                                        range.low, range.high));
        }
        ++index;
    }
}

}  // namespace merrodale
