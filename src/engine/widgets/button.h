#pragma once

#include <functional>
#include <vector>

#include "engine/widgets/pointer_handler.h"

namespace merrodale {

/// Runs its listeners when tapped. It darkens while pressed; when not interactable it is grey, and still swallows taps.
class Button : public PointerHandler {
public:
    using Listener = std::function<void()>;

    void AddListener(Listener listener) { listeners.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners.clear(); }
    /// Makes this the only listener.
    void SetOnClick(Listener listener) { listeners = {std::move(listener)}; }
    /// Runs the listeners, if it is interactable. They may change the listeners or destroy the button.
    void Click();

    void SetInteractable(bool value);
    bool IsInteractable() const { return interactable; }

    bool IsTappable() const override { return interactable; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnClick(const PointerEvent& event) override;

    float pressedBrightness = 0.88f;

private:
    std::vector<Listener> listeners;
    bool interactable = true;
};

}  // namespace merrodale
