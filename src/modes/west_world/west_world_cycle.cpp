/*
 * Turns the seconds elapsed since a fixed start into a round number, a phase and the time left in
 * it. Nothing is kept between calls: the answers are worked out afresh from the clock, the start
 * and the configured lengths, so a clock that is moved changes them at once.
 */
#include "modes/west_world/west_world_cycle.h"

#include "infrastructure/config/global_config_data_manager.h"
#include "modes/west_world/west_world_start.h"

namespace merrodale {

WestWorldCycle::Phase WestWorldCycle::WestWorldTimeDownLoad() const {
    const std::int64_t opens = WaitSeconds();
    const std::int64_t closes = opens + config.WEST_WORLD_OPEN_DURATION();
    const std::int64_t length = config.WEST_WORLD_ALL_TIME();
    const std::int64_t now = SecondsSinceStart() % length;
    if (now < opens) return {WEST_WORLD_STATE::WAITTING_OPEN, opens - now};
    // The closing second still counts as open, which agrees with SecondsUntilRoundCloses reaching
    // 0 there. With a wait of 10, an open span of 20 and a cycle of 100, second 30 gives OPEN with
    // 0 left and second 31 gives CLOSE with 69 left.
    if (now <= closes) return {WEST_WORLD_STATE::OPEN, closes - now};
    return {WEST_WORLD_STATE::CLOSE, length - now};
}

int WestWorldCycle::GetCurrentWestWorldRound() const {
    return static_cast<int>(SecondsSinceStart() / config.WEST_WORLD_ALL_TIME()) + 1;
}

std::int64_t WestWorldCycle::SecondsUntilRoundEnds(int round) const {
    return std::int64_t{round} * config.WEST_WORLD_ALL_TIME() - SecondsSinceStart();
}

std::int64_t WestWorldCycle::SecondsUntilRoundCloses(int round) const {
    const std::int64_t closes = std::int64_t{WaitSeconds()} + config.WEST_WORLD_OPEN_DURATION();
    return std::int64_t{round - 1} * config.WEST_WORLD_ALL_TIME() + closes - SecondsSinceStart();
}

int WestWorldCycle::WaitSeconds() const {
    return config.WEST_WORLD_WAIT();
}

std::int64_t WestWorldCycle::SecondsSinceStart() const {
    return clock.LocalNow() - start.WEST_WORLD_START();
}

}  // namespace merrodale
