#pragma once

#include "engine/core/clock.h"

namespace merrodale {

/// The local midnight from which Daru Direv's cycles are counted.
class WestWorldStart {
public:
    LocalTime WEST_WORLD_START() const { return date; }
    /// For the cheat panel. It is not saved.
    void TestChangeWestWorldStartTime() { date = date.AddDays(-1); }

private:
    LocalTime date{2023, 6, 28};
};

}  // namespace merrodale
