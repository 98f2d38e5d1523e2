/*
 * Passes each logged line to a per-thread chain of listeners, newest first; constructing a
 * listener puts it at the head and destroying it unlinks it. A handler that throws comes back
 * through LogException as an error line, which the other listeners hear.
 */
#include "engine/core/log.h"

#include <cstdio>

namespace merrodale {
namespace {

/// The listeners link themselves in and out, so nothing remains here once a game is gone.
thread_local LogListener* newestListener = nullptr;

}  // namespace

LogListener::LogListener(Handler handler) : handler(std::move(handler)), next(newestListener) {
    newestListener = this;
}

LogListener::~LogListener() {
    // The listener must end on the thread that made it: the walk follows this thread's chain and
    // stops only on finding it.
    LogListener** link = &newestListener;
    while (*link != this)
        link = &(*link)->next;
    *link = next;
}

void Log(LogLevel level, const std::string& message) {
    if (newestListener == nullptr && level >= LogLevel::Warning) {
        fmt::print(stderr, "{}: {}\n", LogLevelName(level), message);
    }
    for (LogListener* listener = newestListener; listener != nullptr; listener = listener->next) {
        if (listener->isHearing) continue;
        listener->isHearing = true;
        RunGuarded([&] { listener->handler(level, message); });
        listener->isHearing = false;
    }
}

std::string_view LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        // Leaves the switch, so a value outside the enumeration also reads as "error".
        case LogLevel::Error: break;
    }
    return "error";
}

void LogException(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        LogError("Unhandled exception: {}", exception.what());
    } catch (...) {
        LogError("Unhandled exception of an unknown type");
    }
}

}  // namespace merrodale
