#pragma once

#include <functional>
#include <utility>

#include "engine/core/channel.h"
#include "engine/scene/node.h"

namespace merrodale {

/// Binds a channel to a handler for as long as its node is active in the hierarchy; a hidden page hears nothing. To
/// hear a channel also while hidden, subscribe to it directly. The channel must outlive the node.
template <class... Args>
class ChannelListener final : public Component {
public:
    ChannelListener(Channel<Args...>& channel, std::function<void(const Args&...)> handler)
        : channel(channel), handler(std::move(handler)) {}

    void OnEnable() override {
        channel.Subscribe(*this, [this](const Args&... args) { handler(args...); });
    }
    void OnDisable() override { channel.Unsubscribe(*this); }

private:
    Channel<Args...>& channel;
    std::function<void(const Args&...)> handler;
};

/// `Listen(root, channels.tick, [&page] { page.OnTick(); })`. The handler takes the channel's arguments, or none.
template <class... Args, class Handler>
void Listen(Node& node, Channel<Args...>& channel, Handler handler) {
    if constexpr (sizeof...(Args) > 0 && std::is_invocable_v<Handler&>) {
        node.Add<ChannelListener<Args...>>(channel, [handler](const Args&...) mutable { handler(); });
    } else {
        node.Add<ChannelListener<Args...>>(channel, std::move(handler));
    }
}

/// `Listen(channels.tick, page, &Page::OnTick)`: on the component's own node.
template <class... Args, std::derived_from<Component> T, class Method>
void Listen(Channel<Args...>& channel, T& component, Method method) {
    Listen(component.GetNode(), channel, [&component, method]([[maybe_unused]] const Args&... args) {
        if constexpr (std::is_invocable_v<Method, T&, const Args&...>) {
            (component.*method)(args...);
        } else {
            (component.*method)();
        }
    });
}

}  // namespace merrodale
