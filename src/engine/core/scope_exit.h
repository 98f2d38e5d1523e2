#pragma once

#include <utility>

namespace merrodale {

/// Runs an action on every way out of a scope, a coroutine's destruction in mid-wait included.
template <class Action>
class ScopeExit {
public:
    explicit ScopeExit(Action action) : action(std::move(action)) {}
    ~ScopeExit() { action(); }
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;

private:
    Action action;
};

}  // namespace merrodale
