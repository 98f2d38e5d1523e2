#pragma once

#include <cstdint>

#include "engine/core/clock.h"
#include "infrastructure/common_type/tuning.h"

#include "progression/offers/activity_window.h"

namespace merrodale {

/// The boost that keeps one map's vehicles awake, and the window in which it is on offer.
struct NoSleepData : ActivityWindow {
    std::int64_t NoSleepEndTimestamp = 0;
    std::int64_t CountDown = 0;  // as of the last tick

    bool IsNoSleep() const { return CountDown > 0; }

    /// Follows the clock forward, and takes the end back with it when it goes back. A boost not looked at yet has no
    /// more than its length left.
    void ResetCountDown(std::int64_t now) {
        CountDown = CountDownTo(NoSleepEndTimestamp, CountDown, now, CommonType::NO_SLEEP_DURATION);
    }
    /// Runs the boost until `end`. The offer's window ends with it, so that its button stays to show the countdown.
    void SetAsNoSleep(std::int64_t end, std::int64_t now);

    void Serialize(Archive& archive);
};

}  // namespace merrodale
