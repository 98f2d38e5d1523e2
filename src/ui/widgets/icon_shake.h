#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace merrodale {

/// Wobbles a menu icon every few seconds. Each starts counting somewhere else, so that they take turns.
class IconShake : public Component {
public:
    /// Call it once a second.
    void OnInterval();
    void Shake();

    float angleRange = 10;
    /// Ticks between wobbles; at least 1.
    int interval = 5;
    float tweenInterval = 1;
    /// If set, the icon wobbles only while this shows.
    Node* relatedObj = nullptr;

private:
    std::optional<int> intervalCount;
};

}  // namespace merrodale
