#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace merrodale {

/// The point from which the spatial sources on its layer are heard. The one enabled last counts; without one they are
/// silent.
class AudioListener : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    /// The world direction that shows as right on the screen.
    Vec3 rightward = glm::normalize(Vec3(1, 0, -1));
};

}  // namespace merrodale
