/*
 * Runs coroutines on behalf of an owner and passes on how each one ended. A promise registers a
 * Routine with the owner's scheduler; a wait parks the frame there, and a timer or the awaited
 * Outcome resumes it. Reaching the end settles the Outcome, which calls its waiters; destroying
 * the frame earlier settles it as cancelled. The parked handle is cleared before use, so a late
 * wake-up finds nothing to resume.
 */
#include "engine/core/task.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/scheduler.h"

namespace merrodale {

Outcome::~Outcome() {
    // Logs an error that no ThrowUnlessSucceeded has passed on; a cancellation leaves error empty
    // and goes unlogged.
    if (error && !isErrorSeen) LogException(error);
}

void Outcome::Fail(std::exception_ptr exception) {
    try {
        // Rethrowing reveals the type: TaskCancelled becomes a flag, so it travels up a chain of
        // awaiters without a log entry.
        std::rethrow_exception(exception);
    } catch (const TaskCancelled&) {
        isCancelled = true;
    } catch (...) {
        error = std::move(exception);
    }
}

void Outcome::Settle() {
    // Set before the loop, so a waiter registered by another waiter runs at once instead of
    // joining a list already taken.
    isSettled = true;
    for (const auto& waiter : std::exchange(waiters, {}))
        RunGuarded(waiter);
}

void Outcome::SettleAsCancelled() {
    isCancelled = true;
    Settle();
}

void Outcome::WhenSettled(std::function<void()> waiter) {
    if (isSettled) {
        waiter();
    } else {
        waiters.push_back(std::move(waiter));
    }
}

void Outcome::ThrowUnlessSucceeded() {
    if (!isSettled) throw std::logic_error("the task has not ended yet");
    if (isCancelled) throw TaskCancelled();
    isErrorSeen = true;
    if (error) std::rethrow_exception(error);
}

std::shared_ptr<Routine> Routine::Begin(const Owner& owner) {
    auto routine = std::make_shared<Routine>();
    routine->owner = &owner;
    routine->scheduler = &owner.GetScheduler();
    // With its owner gone, the coroutine still starts, but Park destroys it at its first wait.
    routine->isCancelled = !owner.Life().IsAlive();
    routine->scheduler->AddRoutine(owner, routine);
    return routine;
}

void Routine::SuspendFor(std::coroutine_handle<> suspended, Wait wait) {
    if (Park(suspended)) ResumeAfter(wait.seconds);
}

void Routine::SuspendUntil(std::coroutine_handle<> suspended, Outcome& outcome) {
    if (!Park(suspended)) return;
    outcome.WhenSettled([self = shared_from_this(), &outcome] {
        // A cancellation arrives in the middle of somebody's destruction, which is no time to run game code.
        if (outcome.IsCancelled()) {
            self->ResumeAfter(0);
        } else {
            self->Resume();
        }
    });
}

void Routine::Cancel() {
    isCancelled = true;
    if (parkedFrame) std::exchange(parkedFrame, {}).destroy();
}

void Routine::End() {
    scheduler->RemoveRoutine(*this);
}

bool Routine::Park(std::coroutine_handle<> suspended) {
    if (isCancelled) {
        // This may free both the Routine and the awaiter inside the frame, so after a false result
        // callers touch neither.
        suspended.destroy();
        return false;
    }
    parkedFrame = suspended;
    return true;
}

void Routine::ResumeAfter(float seconds) {
    if (!parkedFrame) return;
    scheduler->AddTimer(
        *owner, seconds, std::nullopt, [self = shared_from_this()] { self->Resume(); }, true);
}

void Routine::Resume() {
    // Cleared before resuming, as the coroutine may park itself again before resume returns.
    if (parkedFrame) std::exchange(parkedFrame, {}).resume();
}

void AnyTask::Cancel() const {
    if (!outcome) return;
    if (const auto routine = outcome->producer.lock()) routine->Cancel();
}

void AnyTask::Then(const Owner& owner, std::function<void()> action) const {
    if (!outcome) return action();
    outcome->WhenSettled([life = owner.Life(), action = std::move(action)] {
        if (life.IsAlive()) action();
    });
}

Task<> WhenAll(std::vector<AnyTask> tasks) {
    struct Progress {
        Answer<> all;
        std::size_t left = 0;
        std::exception_ptr firstFailure;
    };
    std::erase_if(tasks, [](const AnyTask& task) { return !TaskAccess::OutcomeIn(task); });
    if (tasks.empty()) return {};

    const auto progress = std::make_shared<Progress>();
    // Set before the loop, because a task that has already ended runs its waiter inside
    // WhenSettled: with three tasks, the first one done, left goes from 3 to 2 and nothing
    // completes early.
    progress->left = tasks.size();
    for (const AnyTask& task : tasks) {
        Outcome& outcome = *TaskAccess::OutcomeIn(task);
        outcome.WhenSettled([progress, &outcome] {
            try {
                // After the first failure, later errors are not marked as seen here, so their
                // Outcome logs them unless somebody else awaits them.
                if (!progress->firstFailure) outcome.ThrowUnlessSucceeded();
            } catch (...) {
                progress->firstFailure = std::current_exception();
            }
            if (--progress->left > 0) return;
            if (progress->firstFailure) {
                progress->all.Fail(progress->firstFailure);
            } else {
                progress->all.Complete();
            }
        });
    }
    return progress->all.AsTask();
}

PromiseBase::PromiseBase(const Owner& owner, std::shared_ptr<Outcome> outcome)
    : outcome(std::move(outcome)), routine(Routine::Begin(owner)) {
    this->outcome->producer = routine;
}

PromiseBase::~PromiseBase() {
    routine->End();
    if (outcome) outcome->SettleAsCancelled();
}

void PromiseBase::FinalAwaiter::await_suspend(std::coroutine_handle<> frame) const noexcept {
    // The awaiters are resumed by a plain call: symmetric transfer overflows the stack in unoptimised builds.
    const auto finished = std::exchange(promise->outcome, nullptr);
    // The outcome was taken out first, so ~PromiseBase reports no cancellation. This awaiter dies
    // with the frame, leaving only finished to use.
    frame.destroy();
    finished->Settle();
}

}  // namespace merrodale
