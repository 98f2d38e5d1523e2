#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace merrodale {

enum class LogLevel { Debug, Info, Warning, Error };

/// Hears every line logged on its thread for as long as it exists. While there is no listener at all, warnings and
/// errors go to standard error. A line logged from inside a listener does not come back to that listener.
class LogListener {
public:
    using Handler = std::function<void(LogLevel level, const std::string& message)>;

    explicit LogListener(Handler handler);
    ~LogListener();
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;

private:
    friend void Log(LogLevel level, const std::string& message);

    Handler handler;
    LogListener* next = nullptr;
    bool isHearing = false;
};

void Log(LogLevel level, const std::string& message);
std::string_view LogLevelName(LogLevel level);

template <class... Args>
void LogDebug(fmt::format_string<Args...> pattern, Args&&... args) {
    Log(LogLevel::Debug, fmt::format(pattern, std::forward<Args>(args)...));
}

template <class... Args>
void LogInfo(fmt::format_string<Args...> pattern, Args&&... args) {
    Log(LogLevel::Info, fmt::format(pattern, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> pattern, Args&&... args) {
    Log(LogLevel::Warning, fmt::format(pattern, std::forward<Args>(args)...));
}

/// Something that should never happen did. A playtest fails on it, and a player's game reports it.
template <class... Args>
void LogError(fmt::format_string<Args...> pattern, Args&&... args) {
    Log(LogLevel::Error, fmt::format(pattern, std::forward<Args>(args)...));
}

void LogException(const std::exception_ptr& error);

/// Runs a handler so that an exception in it is logged as an error and the frame goes on.
template <class Handler>
void RunGuarded(Handler&& handler) {
    try {
        handler();
    } catch (...) {
        LogException(std::current_exception());
    }
}

}  // namespace merrodale
