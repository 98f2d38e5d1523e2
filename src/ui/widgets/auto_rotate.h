#pragma once

#include "engine/scene/component.h"

namespace merrodale {

/// Turns by `range` degrees every frame.
class AutoRotate : public Component {
public:
    explicit AutoRotate(float range = 0.01f) : range(range) {}

    void OnUpdate(float deltaTime) override;

private:
    float range;
};

}  // namespace merrodale
