/*
 * Runs a button's listeners on a click and passes its pressed and disabled looks to the node's
 * widget.
 */
#include "engine/widgets/button.h"

#include "engine/widgets/widget.h"

namespace merrodale {

void Button::Click() {
    if (!interactable) return;
    // Iterates over a copy, since a listener may clear the list or destroy the button mid-loop.
    for (const Listener& listener : std::vector(listeners)) {
        if (listener) listener();
    }
}

void Button::SetInteractable(bool value) {
    interactable = value;
    Widget::Of(GetNode()).grey = !value;
}

void Button::OnPointerDown(const PointerEvent& /*event*/) {
    if (interactable) Widget::Of(GetNode()).brightness = pressedBrightness;
}

void Button::OnPointerUp(const PointerEvent& /*event*/) {
    Widget::Of(GetNode()).brightness = 1;
}

void Button::OnClick(const PointerEvent& /*event*/) {
    Click();
}

}  // namespace merrodale
