/*
 * Ties timers and other scheduled work to an object's life by forwarding to its scheduler, which
 * marks the owner once it holds work for it. That mark lets an owner without any skip the cleanup,
 * even if no scheduler was ever bound.
 */
#include "engine/core/owner.h"

#include "engine/core/scheduler.h"

namespace merrodale {

Owner::Owner() {
    life.alive = std::make_shared<bool>(true);
}

Owner::Owner(Scheduler& scheduler) : Owner() {
    BindScheduler(scheduler);
}

Owner::~Owner() {
    EndLife();
}

Scheduler& Owner::GetScheduler() const {
    if (scheduler == nullptr) throw std::logic_error("a component cannot wait before it is added to a node");
    return *scheduler;
}

TimerId Owner::After(float seconds, std::function<void()> action) {
    return GetScheduler().AddTimer(*this, seconds, std::nullopt, std::move(action));
}

TimerId Owner::Every(float firstDelay, float period, std::function<void()> action) {
    return GetScheduler().AddTimer(*this, firstDelay, period, std::move(action));
}

void Owner::CancelTimer(TimerId timer) {
    if (timer != TimerId::None) GetScheduler().CancelTimer(timer);
}

void Owner::CancelTimers() {
    if (hasScheduledWork) scheduler->CancelTimers(*this);
}

void Owner::BindScheduler(Scheduler& newScheduler) {
    scheduler = &newScheduler;
}

void Owner::EndLife() {
    // The destructor calls this again after an early end, and then nothing is left to do.
    if (!life.IsAlive()) return;
    *life.alive = false;
    // The life is already marked over, so AddTimer refuses timers set while the work is being
    // cancelled.
    if (hasScheduledWork) scheduler->EndWorkOf(*this);
}

}  // namespace merrodale
