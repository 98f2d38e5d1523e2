#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>

namespace merrodale {

class Scheduler;

/// Tells whether an owner still lives; safe to keep and to ask for ever. A default one reads as dead.
class LifeToken {
public:
    bool IsAlive() const { return alive && *alive; }
    bool operator==(const LifeToken&) const = default;

private:
    friend class Owner;
    std::shared_ptr<bool> alive;
};

enum class TimerId : std::uint64_t { None };

/// Whatever waits, times, tweens or listens is an owner, and all of that ends with it: its timers are dropped, its
/// coroutines are destroyed where they stand (running their destructors) and its subscriptions fall silent. Nodes and
/// components are owners; a plain object becomes one by deriving from this with the engine's scheduler.
class Owner {
public:
    explicit Owner(Scheduler& scheduler);
    virtual ~Owner();
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;

    const LifeToken& Life() const { return life; }
    Scheduler& GetScheduler() const;

    /// Calls `action` once after `seconds` of game time, and never in the current frame.
    TimerId After(float seconds, std::function<void()> action);
    /// Calls `action` after `firstDelay` and then every `period`, at most once a frame.
    TimerId Every(float firstDelay, float period, std::function<void()> action);
    /// Does nothing for a timer that has run out, or for `TimerId::None`.
    void CancelTimer(TimerId timer);
    /// Cancels every `After` and `Every` of this owner; its coroutines go on.
    void CancelTimers();

protected:
    /// For an owner that is given its scheduler after construction, and cannot wait for anything until then.
    Owner();
    void BindScheduler(Scheduler& scheduler);
    /// Ends everything owned, ahead of the destructors, while the whole object is still intact.
    void EndLife();

private:
    friend class Scheduler;

    LifeToken life;
    Scheduler* scheduler = nullptr;
    mutable bool hasScheduledWork = false;
};

/// A reference to an owner that is safe to keep across frames: it reads as absent once the object is destroyed.
/// Using an absent one throws, which the frame loop logs, instead of touching freed memory.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    template <std::derived_from<T> U>
    Handle(U& object) : object(&object), life(object.Life()) {}
    template <std::derived_from<T> U>
    Handle(U* object) : object(object), life(object != nullptr ? object->Life() : LifeToken()) {}

    T* Get() const { return life.IsAlive() ? object : nullptr; }
    explicit operator bool() const { return life.IsAlive(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!life.IsAlive()) throw std::logic_error("used an object that is absent or destroyed");
        return *object;
    }

    bool operator==(const Handle& other) const { return Get() == other.Get(); }

private:
    T* object = nullptr;
    LifeToken life;
};

template <class T>
Handle(T&) -> Handle<T>;
template <class T>
Handle(T*) -> Handle<T>;
template <class T>
Handle(Handle<T>&) -> Handle<T>;

}  // namespace merrodale
