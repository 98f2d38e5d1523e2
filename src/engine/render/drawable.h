#pragma once

#include "engine/scene/component.h"

namespace merrodale {

class Camera;
class DrawList;

/// A component with something to show in the world.
class Drawable : public Component {
public:
    Drawable() { MarkAsDrawn(); }

    /// Called while it is live, for each camera that sees its layer, and only when a picture is drawn.
    virtual void Submit(DrawList& list, const Camera& camera) = 0;
};

}  // namespace merrodale
