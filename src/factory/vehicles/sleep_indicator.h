#pragma once

#include "engine/scene/component.h"

namespace merrodale {

class Slider;

/// What floats over a vehicle that can fall asleep: a bar that fills as it tires, and a snore once it sleeps.
class SleepIndicator : public Component {
public:
    /// Adds a hidden one above `vehicle`.
    static SleepIndicator& AddTo(Node& vehicle);

    void Show(bool isAsleep);
    void Hide() { SetActive(false); }
    /// It is shown, and shows the bar.
    bool IsCounting() const;
    void SetTiredness(float share);

private:
    Node* bar = nullptr;
    Slider* sleepSlider = nullptr;
    Node* sleepEffect = nullptr;
};

}  // namespace merrodale
