#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"

namespace merrodale {

class Button;

/// Among the toggles beneath its node, turning one on turns the others off, and a tap never turns one off.
class ToggleGroup : public Component {};

/// An on-or-off state that taps on a button flip.
class Toggle : public Component {
public:
    using Listener = std::function<void(bool)>;

    /// The button must be on the same node.
    explicit Toggle(Button& button);

    bool IsOn() const { return on; }
    /// On a change, listeners hear of it: first those of the toggle that it displaces, then its own.
    void SetOn(bool value) { Change(value, true); }
    void SetOnWithoutNotify(bool value) { Change(value, false); }
    void AddListener(Listener listener) { listeners.push_back(std::move(listener)); }
    /// A look is told the state now and after every change, notified or not.
    void AddLook(Listener look);

private:
    void Change(bool value, bool notifies);

    bool on = false;
    std::vector<Listener> listeners;
    std::vector<Listener> looks;
};

}  // namespace merrodale
