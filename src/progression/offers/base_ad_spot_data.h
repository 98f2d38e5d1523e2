#pragma once

#include <cstdint>
#include <limits>

namespace merrodale {

class Archive;

/// The timer of an advert spot, which pauses and shows by turns. The end of the phase that is not running is kNever.
struct BaseAdSpotData {
    static constexpr std::int64_t kNever = std::numeric_limits<std::int64_t>::max();

    std::int64_t IntervalEndTimeStamp = 0;  // the end of the pause
    std::int64_t KeepEndTimeStamp = 0;      // the end of the showing
    std::int64_t IntervalEndCountDown = 0;
    std::int64_t KeepEndCountDown = 0;
    std::int64_t LookTimestamp = 0;  // the clock at the last tick; 0 before the first
    bool IsClicked = false;          // the player tapped the spot; the next tick starts a pause

    bool CanShow() const { return IntervalEndCountDown <= 0; }
    bool CanHide() const { return KeepEndCountDown <= 0; }
    /// Takes the running phase's end back with a clock that has gone back, so that it never has more left. At the first
    /// look, as of a file that did not hold it, the showing has no more than `longestKeep` left and the pause no more
    /// than `longestInterval`.
    void ResetCountDown(std::int64_t now, std::int64_t longestKeep = kNever, std::int64_t longestInterval = kNever);

    void Serialize(Archive& archive);
};

}  // namespace merrodale
