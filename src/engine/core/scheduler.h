#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/owner.h"

namespace merrodale {

class Routine;

/// Game time, and the timers and coroutines that wait on it. Timers run in the order of their due times, equal ones in
/// the order they were set. It must outlive its owners; they reach it through `Owner` and `Task`.
class Scheduler {
public:
    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    /// Seconds of game time since the start.
    double Time() const { return time; }
    std::uint64_t Frame() const { return frame; }

    void BeginFrame(float deltaTime);
    void RunDueTimers();
    /// Ends every timer and coroutine, whoever owns it.
    void EndAllWork();

private:
    friend class Owner;
    friend class Routine;

    struct Timer {
        const Owner* owner;
        std::uint64_t frameSet;
        std::optional<float> period;
        bool wakesRoutine;
        std::function<void()> action;
    };
    using TimerKey = std::pair<double, TimerId>;

    TimerId AddTimer(const Owner& owner, float delay, std::optional<float> period, std::function<void()> action,
                     bool wakesRoutine = false);
    void CancelTimer(TimerId id);
    void CancelTimers(const Owner& owner);
    void AddRoutine(const Owner& owner, std::shared_ptr<Routine> routine);
    void RemoveRoutine(const Routine& routine);
    void EndWorkOf(const Owner& owner);

    double time = 0;
    std::uint64_t frame = 0;
    std::uint64_t timersSet = 0;
    std::map<TimerKey, Timer> timers;
    std::vector<std::shared_ptr<Routine>> routines;
};

}  // namespace merrodale
