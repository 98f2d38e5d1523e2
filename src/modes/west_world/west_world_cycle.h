#pragma once

#include <cstdint>

#include "engine/core/named_enum.h"

namespace merrodale {

class Clock;
class GlobalConfigDataManager;
class WestWorldStart;

NAMED_ENUM(WEST_WORLD_STATE, CLOSE, WAITTING_OPEN, OPEN);

/// Daru Direv's calendar: round after round of waiting, open and closed, counted on the wall clock from a fixed local
/// midnight, so that it opens at the same hours all year.
class WestWorldCycle {
public:
    struct Phase {
        WEST_WORLD_STATE state;
        std::int64_t secondsLeft;

        bool operator==(const Phase&) const = default;
    };

    WestWorldCycle(const Clock& clock, const WestWorldStart& start, const GlobalConfigDataManager& config)
        : clock(clock), start(start), config(config) {}

    Phase WestWorldTimeDownLoad() const;
    /// The first round is 1.
    int GetCurrentWestWorldRound() const;
    /// From now to the end of `round`: below 0 once it is over.
    std::int64_t SecondsUntilRoundEnds(int round) const;
    /// From now to the last second of `round`'s open phase: below 0 once it has closed.
    std::int64_t SecondsUntilRoundCloses(int round) const;
    int WaitSeconds() const;

private:
    std::int64_t SecondsSinceStart() const;

    const Clock& clock;
    const WestWorldStart& start;
    const GlobalConfigDataManager& config;
};

}  // namespace merrodale
