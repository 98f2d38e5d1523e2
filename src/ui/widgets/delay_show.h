#pragma once

#include "engine/scene/component.h"

namespace merrodale {

/// Stays unseen for a moment, as a "no thanks" does under an offer.
class DelayShow : public Component {
public:
    explicit DelayShow(float delay = 0.5f) : delay(delay) {}

    void OnEnable() override;
    void OnDisable() override { CancelTimers(); }

private:
    float delay;
};

}  // namespace merrodale
