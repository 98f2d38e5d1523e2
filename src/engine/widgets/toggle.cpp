/*
 * Keeps a state whose changes all pass through `Change`, which first turns off the group's other
 * toggles, then runs the looks and last the listeners.
 */
#include "engine/widgets/toggle.h"

#include "engine/scene/node.h"
#include "engine/widgets/button.h"

namespace merrodale {

Toggle::Toggle(Button& button) {
    button.AddListener([this] { SetOn(!on || GetNode().GetInParents<ToggleGroup>()); });
}

void Toggle::AddLook(Listener look) {
    look(on);
    looks.push_back(std::move(look));
}

void Toggle::Change(bool value, bool notifies) {
    if (value == on) return;
    on = value;
    if (const ToggleGroup* group = on ? GetNode().GetInParents<ToggleGroup>() : nullptr) {
        for (Toggle* other : group->GetNode().GetAllInChildren<Toggle>()) {
            if (other != this) other->Change(false, notifies);
        }
    }
    for (const Listener& look : looks) {
        look(on);
    }
    if (!notifies) return;
    // Iterates over a copy, so a listener may add another without upsetting the loop.
    for (const Listener& listener : std::vector(listeners)) {
        listener(value);
    }
}

}  // namespace merrodale
