#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace merrodale {

class Painter;

constexpr Color kClear{0, 0, 0, 0};

/// Something drawn in its node's rectangle, beneath the node's children. Its measures say how much room it asks for.
class Graphic : public Component {
public:
    virtual float NaturalWidth() const { return 0; }
    virtual float LeastWidth() const { return 0; }
    virtual float HeightAt(float /*width*/) const { return 0; }
    virtual void Paint(Painter& painter, Vec2 size) const = 0;

    Color color;  // multiplies what is drawn
};

}  // namespace merrodale
