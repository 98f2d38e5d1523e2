/*
 * Keeps the subscribers of a channel and calls them in the order they joined. `Add` and `RemoveIf`
 * each build a new list and swap it in, while the `Subscriber` objects are shared between old and
 * new lists. A delivery can thus finish on its old list and still see who has left.
 */
#include "engine/core/channel.h"

#include <algorithm>

namespace merrodale {

struct ChannelBase::Subscriber {
    SubscriptionId id;
    LifeToken life;
    Receiver receiver;
};

void ChannelBase::Unsubscribe(SubscriptionId id) {
    RemoveIf([id](const Subscriber& subscriber) { return subscriber.id == id; });
}

void ChannelBase::Unsubscribe(const Owner& owner) {
    RemoveIf([&owner](const Subscriber& subscriber) { return subscriber.life == owner.Life(); });
}

void ChannelBase::Clear() {
    RemoveIf([](const Subscriber&) { return true; });
}

bool ChannelBase::HasSubscribers() const {
    return subscribers && std::ranges::any_of(*subscribers, [](const auto& entry) { return entry->life.IsAlive(); });
}

SubscriptionId ChannelBase::Add(const Owner& owner, Receiver receiver) {
    std::vector<std::shared_ptr<Subscriber>> joined;
    if (subscribers) {
        std::ranges::copy_if(*subscribers, std::back_inserter(joined),
                             [](const auto& entry) { return entry->life.IsAlive(); });
    }
    // Counting up before use makes the first id 1, so it differs from `None`, which is 0.
    const SubscriptionId id{++subscriptionsMade};
    joined.push_back(std::make_shared<Subscriber>(Subscriber{id, owner.Life(), std::move(receiver)}));
    subscribers = std::make_shared<const decltype(joined)>(std::move(joined));
    return id;
}

void ChannelBase::Deliver(const void* const* arguments) const {
    // This copy of the pointer keeps the list alive if a handler replaces it or destroys the
    // channel; nothing below may touch a member again.
    const auto audience = subscribers;
    if (!audience) return;
    for (const auto& subscriber : *audience) {
        if (subscriber->life.IsAlive()) RunGuarded([&] { subscriber->receiver(arguments); });
    }
}

void ChannelBase::RemoveIf(const std::function<bool(const Subscriber&)>& shouldLeave) {
    if (!subscribers) return;
    std::vector<std::shared_ptr<Subscriber>> staying;
    for (const auto& subscriber : *subscribers) {
        // Clearing the token reaches a delivery already under way, which holds the same object and
        // checks `life` before each call. Dropping the entry from the list alone would not stop
        // it.
        if (shouldLeave(*subscriber)) subscriber->life = {};
        if (subscriber->life.IsAlive()) staying.push_back(subscriber);
    }
    subscribers = std::make_shared<const decltype(staying)>(std::move(staying));
}

}  // namespace merrodale
