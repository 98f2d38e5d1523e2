#pragma once

// Asynchronous steps, written as coroutines that start at once and read top to bottom:
//
//     Task<bool> Door::Open() {          // a member of an Owner, or a function whose first parameter is one
//         co_await Delay(0.5f);
//         auto swing = Swing(90);        // name a task before awaiting it
//         co_await swing;
//         co_return true;
//     }
//
// - A coroutine belongs to its owner and is destroyed with it. Dropping its Task does not stop it.
// - Awaiting a task whose coroutine was destroyed throws TaskCancelled, which quietly ends the awaiter too.
// - An exception goes to whoever awaits the task, and is logged as an error if nobody does.
// - Take parameters by value: a reference is usually dead by the first wait.
// - Only named tasks can be awaited, because g++ 12 miscompiles temporaries inside a co_await operand.

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/core/owner.h"

namespace merrodale {

struct TaskCancelled : std::exception {
    const char* what() const noexcept override { return "the awaited task was cancelled"; }
};

/// A span of game time to await. Even an empty one lasts until the next frame.
struct Wait {
    float seconds;
};

inline Wait Delay(float seconds) {
    return {seconds};
}
inline Wait NextFrame() {
    return {0};
}

class Routine;

/// How a task ended, shared by everyone who holds it.
class Outcome {
public:
    Outcome() = default;
    ~Outcome();
    Outcome(const Outcome&) = delete;
    Outcome& operator=(const Outcome&) = delete;

    bool IsSettled() const { return isSettled; }
    bool IsCancelled() const { return isCancelled; }
    void Fail(std::exception_ptr exception);
    /// Ends the wait, once, and tells the waiters before returning.
    void Settle();
    void SettleAsCancelled();
    void WhenSettled(std::function<void()> waiter);
    void ThrowUnlessSucceeded();

    std::weak_ptr<Routine> producer;

private:
    bool isSettled = false;
    bool isCancelled = false;
    bool isErrorSeen = false;
    std::exception_ptr error;
    std::vector<std::function<void()>> waiters;
};

template <class T>
struct OutcomeOf : Outcome {
    std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> value;
};

/// One live coroutine. Waits hold this rather than the frame, so waking a destroyed coroutine does nothing.
class Routine : public std::enable_shared_from_this<Routine> {
public:
    static std::shared_ptr<Routine> Begin(const Owner& owner);

    bool BelongsTo(const Owner& candidate) const { return owner == &candidate; }
    void SuspendFor(std::coroutine_handle<> suspended, Wait wait);
    void SuspendUntil(std::coroutine_handle<> suspended, Outcome& outcome);
    /// Destroys the frame: at once if it is waiting, otherwise at its next wait.
    void Cancel();
    /// The frame is being destroyed.
    void End();

private:
    bool Park(std::coroutine_handle<> suspended);
    void ResumeAfter(float seconds);
    void Resume();

    const Owner* owner = nullptr;
    Scheduler* scheduler = nullptr;
    std::coroutine_handle<> parkedFrame;
    bool isCancelled = false;
};

/// Any task, whatever its result. A default one is already done.
class AnyTask {
public:
    bool IsDone() const { return !outcome || outcome->IsSettled(); }
    /// Destroys the coroutine behind the task, as its owner's end would.
    void Cancel() const;
    /// Calls `action` when the task has ended in any way, unless `owner` is gone by then.
    void Then(const Owner& owner, std::function<void()> action) const;

protected:
    friend struct TaskAccess;
    std::shared_ptr<Outcome> outcome;
};

template <class T>
class Promise;

/// The result of a coroutine or of an `Answer`. It may be copied, awaited by many and awaited after it has ended.
template <class T = void>
class Task : public AnyTask {
public:
    using promise_type = Promise<T>;
    using Result = T;

    Task() = default;
    explicit Task(std::shared_ptr<OutcomeOf<T>> shared) { outcome = std::move(shared); }

    /// The result of a task that is done; throws what awaiting it would throw.
    T GetResult() const {
        if (outcome) outcome->ThrowUnlessSucceeded();
        if constexpr (!std::is_void_v<T>) {
            if (!outcome) throw std::logic_error("an empty task has no result");
            return *static_cast<const OutcomeOf<T>&>(*outcome).value;
        }
    }

    /// Whatever has an `AsTask` can be awaited.
    Task AsTask() const { return *this; }
};

/// A one-shot answer that somebody completes by hand. Copies share it. It may be completed before it is awaited, and
/// only the first completion counts. The awaiters run before `Complete` returns.
template <class T = void>
class Answer {
public:
    template <class... Value>
    void Complete(Value&&... value) const {
        if (outcome->IsSettled()) return;
        const auto kept = outcome;  // An awaiter may destroy this object.
        kept->value.emplace(std::forward<Value>(value)...);
        kept->Settle();
    }

    void Fail(std::exception_ptr error) const {
        if (outcome->IsSettled()) return;
        const auto kept = outcome;
        kept->Fail(std::move(error));
        kept->Settle();
    }

    bool IsDone() const { return outcome->IsSettled(); }
    Task<T> AsTask() const { return Task<T>(outcome); }

private:
    std::shared_ptr<OutcomeOf<T>> outcome = std::make_shared<OutcomeOf<T>>();
};

/// Ends when all the tasks have, and fails as the first failed one did.
Task<> WhenAll(std::vector<AnyTask> tasks);

// The rest is what the compiler needs to make a coroutine of a function that returns a Task.

struct TaskAccess {
    static const std::shared_ptr<Outcome>& OutcomeIn(const AnyTask& task) { return task.outcome; }
};

class PromiseBase {
public:
    PromiseBase(const Owner& owner, std::shared_ptr<Outcome> outcome);
    ~PromiseBase();
    PromiseBase(const PromiseBase&) = delete;
    PromiseBase& operator=(const PromiseBase&) = delete;

    struct FinalAwaiter : std::suspend_always {
        PromiseBase* promise;
        void await_suspend(std::coroutine_handle<> frame) const noexcept;
    };

    struct WaitAwaiter : std::suspend_always {
        Routine* routine;
        Wait wait;
        void await_suspend(std::coroutine_handle<> frame) const { routine->SuspendFor(frame, wait); }
    };

    template <class T>
    struct TaskAwaiter {
        Routine* routine;
        Task<T> task;
        bool await_ready() const { return task.IsDone(); }
        void await_suspend(std::coroutine_handle<> frame) const {
            routine->SuspendUntil(frame, *TaskAccess::OutcomeIn(task));
        }
        T await_resume() const { return task.GetResult(); }
    };

    std::suspend_never initial_suspend() const { return {}; }
    FinalAwaiter final_suspend() noexcept { return {{}, this}; }
    void unhandled_exception() const { outcome->Fail(std::current_exception()); }

    WaitAwaiter await_transform(Wait wait) const { return {{}, routine.get(), wait}; }

    template <class Awaited>
    requires requires(Awaited& awaited) { awaited.AsTask(); }
    auto await_transform(Awaited&& awaited) const {
        static_assert(std::is_lvalue_reference_v<Awaited>, "name the task first: auto task = F(); co_await task;");
        return TaskAwaiter<typename decltype(awaited.AsTask())::Result>{routine.get(), awaited.AsTask()};
    }

protected:
    std::shared_ptr<Outcome> outcome;

private:
    std::shared_ptr<Routine> routine;
};

template <class T>
class PromiseOf : public PromiseBase {
public:
    template <class First, class... Rest>
    explicit PromiseOf(First& first, Rest&...) : PromiseBase(first, std::make_shared<OutcomeOf<T>>()) {
        static_assert(std::is_base_of_v<Owner, std::remove_cvref_t<First>>,
                      "a coroutine is a member of an Owner, or takes one as its first parameter; never a lambda");
    }

    Task<T> get_return_object() const { return Task<T>(std::static_pointer_cast<OutcomeOf<T>>(outcome)); }
};

template <class T>
class Promise : public PromiseOf<T> {
public:
    using PromiseOf<T>::PromiseOf;
    void return_value(T value) const { static_cast<OutcomeOf<T>&>(*this->outcome).value = std::move(value); }
};

template <>
class Promise<void> : public PromiseOf<void> {
public:
    using PromiseOf<void>::PromiseOf;
    void return_void() const {}
};

}  // namespace merrodale
