#pragma once

#include <cstdint>

#include "engine/core/clock.h"
#include "infrastructure/common_type/tuning.h"

#include "progression/offers/activity_window.h"

namespace merrodale {

/// The double-speed boost of one map, and the window in which it is on offer.
struct SpeedUpData : ActivityWindow {
    std::int64_t SpeedUpEndTimestamp = 0;
    int BaseSpeedCoefficient = 1;
    std::int64_t CountDown = 0;  // as of the last tick

    bool IsSpeedUp() const { return CountDown > 0; }
    int SpeedCoefficient() const { return (IsSpeedUp() ? 2 : 1) * BaseSpeedCoefficient; }

    /// Follows the clock forward, and takes the end back with it when it goes back. A boost not looked at yet has no
    /// more than its length left.
    void ResetCountDown(std::int64_t now) {
        CountDown = CountDownTo(SpeedUpEndTimestamp, CountDown, now, CommonType::SPEED_UP_DURATION);
    }
    /// Runs the boost until `end`. The offer's window ends with it, so that its button stays to show the countdown.
    void SetAsSpeedUp(std::int64_t end, std::int64_t now);
    /// Ends the boost and the offer at once.
    void SetAsEnd(std::int64_t now) { SetAsSpeedUp(now - 1, now); }

    void Serialize(Archive& archive);
};

}  // namespace merrodale
