#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/widgets/pointer_handler.h"

namespace merrodale {

class Camera;

/// Carries the presses that no widget took into the world that a camera sees. A press goes to the nearest BoxCollider
/// that has a PointerHandler on its node or an ancestor, and the handler hears down, up and click as a widget would.
/// A pointer that has strayed, or been joined by a second, is `dragged` and does not click.
class WorldTaps : public Component {
public:
    /// How far a pointer may stray and still click, in pixels.
    static constexpr float kTapRadius = 10;

    explicit WorldTaps(const Camera& camera) : camera(camera) {}

    const Camera& GetCamera() const { return camera; }
    PointerHandler* HandlerAt(Vec2 screenPoint) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Press {
        int pointerId;
        Handle<PointerHandler> handler;
        bool hasStrayed = false;
    };

    void OnPointer(PointerEvent event);

    const Camera& camera;
    std::optional<Press> press;
};

}  // namespace merrodale
