#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/owner.h"

namespace merrodale {

enum class SubscriptionId : std::uint64_t { None };

/// The bookkeeping that all channels share, kept out of the template so that a channel is cheap to compile.
class ChannelBase {
public:
    ChannelBase() = default;
    ChannelBase(const ChannelBase&) = delete;
    ChannelBase& operator=(const ChannelBase&) = delete;

    void Unsubscribe(SubscriptionId id);
    void Unsubscribe(const Owner& owner);
    void Clear();
    bool HasSubscribers() const;

protected:
    using Receiver = std::function<void(const void* const* arguments)>;

    SubscriptionId Add(const Owner& owner, Receiver receiver);
    void Deliver(const void* const* arguments) const;

private:
    struct Subscriber;
    void RemoveIf(const std::function<bool(const Subscriber&)>& shouldLeave);

    // Replaced, never changed, so that a delivery walks the list that it began with, even if the channel goes.
    std::shared_ptr<const std::vector<std::shared_ptr<Subscriber>>> subscribers;
    std::uint64_t subscriptionsMade = 0;
};

/// A typed event. `Raise` calls the subscribers in the order they joined, before it returns. A handler may raise, join
/// and leave: one that joins during a delivery misses it, and one that leaves or dies hears no more of it. An
/// exception in a handler is logged and the rest are still called.
template <class... Args>
class Channel : public ChannelBase {
public:
    /// Calls `handler` for as long as `owner` lives. It takes the channel's arguments, or none.
    template <class Handler>
    SubscriptionId Subscribe(const Owner& owner, Handler handler) {
        return Add(owner, [handler = std::move(handler)](const void* const* arguments) mutable {
            Call(handler, arguments, std::index_sequence_for<Args...>());
        });
    }

    void Raise(const Args&... args) const {
        const void* const arguments[] = {std::addressof(args)..., nullptr};
        Deliver(arguments);
    }

private:
    template <class Handler, std::size_t... Index>
    static void Call(Handler& handler, [[maybe_unused]] const void* const* arguments, std::index_sequence<Index...>) {
        if constexpr (std::is_invocable_v<Handler&>) {
            handler();
        } else {
            handler(*static_cast<const Args*>(arguments[Index])...);
        }
    }
};

}  // namespace merrodale
