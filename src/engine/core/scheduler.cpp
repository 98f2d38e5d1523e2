#include "engine/core/scheduler.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/task.h"

namespace merrodale {
namespace {

/// Frame times are floats, so sixty of them may fall a hair short of the second that they stand for.
constexpr double kTimeTolerance = 1e-5;

}  // namespace

void Scheduler::BeginFrame(float deltaTime) {
    time += deltaTime;
    ++frame;
}

void Scheduler::RunDueTimers() {
    // Actions set and cancel timers freely, so the due ones are named first and looked up again one by one.
    std::vector<TimerKey> due;
    for (const auto& [key, timer] : timers) {
        if (key.first > time + kTimeTolerance) break;
        if (timer.frameSet < frame) due.push_back(key);
    }
    for (const TimerKey& key : due) {
        auto entry = timers.extract(key);
        if (entry.empty()) continue;
        const Timer& timer = entry.mapped();
        if (timer.period) timers.emplace(TimerKey(std::max(key.first + *timer.period, time), key.second), timer);
        RunGuarded(timer.action);
    }
}

void Scheduler::EndAllWork() {
    for (const auto& routine : std::vector(routines))
        routine->Cancel();
    timers.clear();
}

TimerId Scheduler::AddTimer(const Owner& owner, float delay, std::optional<float> period, std::function<void()> action,
                            bool wakesRoutine) {
    if (!owner.Life().IsAlive()) return TimerId::None;
    owner.hasScheduledWork = true;
    const TimerId id{++timersSet};
    const double dueTime = delay > 0 ? time + delay : time;
    timers.emplace(TimerKey(dueTime, id), Timer{&owner, frame, period, wakesRoutine, std::move(action)});
    return id;
}

void Scheduler::CancelTimer(TimerId id) {
    std::erase_if(timers, [id](const auto& entry) { return entry.first.second == id; });
}

void Scheduler::CancelTimers(const Owner& owner) {
    std::erase_if(timers,
                  [&](const auto& entry) { return entry.second.owner == &owner && !entry.second.wakesRoutine; });
}

void Scheduler::AddRoutine(const Owner& owner, std::shared_ptr<Routine> routine) {
    owner.hasScheduledWork = true;
    routines.push_back(std::move(routine));
}

void Scheduler::RemoveRoutine(const Routine& routine) {
    // Most routines are short, so the one that ends is usually among the newest.
    const auto found =
        std::find_if(routines.rbegin(), routines.rend(), [&](const auto& entry) { return entry.get() == &routine; });
    routines.erase(std::next(found).base());
}

void Scheduler::EndWorkOf(const Owner& owner) {
    std::vector<std::shared_ptr<Routine>> owned;
    std::ranges::copy_if(routines, std::back_inserter(owned),
                         [&](const auto& routine) { return routine->BelongsTo(owner); });
    for (const auto& routine : owned)
        routine->Cancel();
    std::erase_if(timers, [&](const auto& entry) { return entry.second.owner == &owner; });
}

}  // namespace merrodale
