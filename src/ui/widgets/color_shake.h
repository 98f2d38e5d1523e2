#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace merrodale {

class Graphic;

/// Draws the eye to a picture or a panel by flashing it yellow twice.
class ColorShake : public Component {
public:
    explicit ColorShake(Graphic& image) : image(image) {}

    void Shake();

    float duration = 0.3f;

private:
    Graphic& image;
    std::optional<Color> originColor;
};

}  // namespace merrodale
