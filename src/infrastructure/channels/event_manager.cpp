/*
 * Keeps one channel for each EEvent and reaches it through HandlersOf. Init fills the map; while
 * an event has no entry, as before Init or after ClearAllHandler, calls for it do nothing.
 */
#include "infrastructure/channels/event_manager.h"

namespace merrodale {

void EventManager::Init() {
    for (const EEvent event : EnumValues<EEvent>()) {
        eventDict.try_emplace(event);
    }
}

void EventManager::AddHandler(const Owner& owner, const GlobalEventHandler& handler,
                              std::initializer_list<EEvent> events) {
    for (const EEvent event : events) {
        if (auto* handlers = HandlersOf(event)) handlers->Subscribe(owner, handler);
    }
}

void EventManager::DelHandler(EEvent event, const Owner& owner) {
    if (auto* handlers = HandlersOf(event)) handlers->Unsubscribe(owner);
}

void EventManager::ClearHandler(EEvent event) {
    if (auto* handlers = HandlersOf(event)) handlers->Clear();
}

void EventManager::SendEvent(EEvent event, AreaClick click) {
    if (auto* handlers = HandlersOf(event)) handlers->Raise(event, click);
}

Channel<EEvent, AreaClick>* EventManager::HandlersOf(EEvent event) {
    // Uses find because operator[] would create a missing channel and so reopen a bus that
    // ClearAllHandler has shut.
    const auto entry = eventDict.find(event);
    return entry == eventDict.end() ? nullptr : &entry->second;
}

}  // namespace merrodale
