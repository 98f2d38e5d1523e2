#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/widgets/pointer_event.h"

namespace merrodale {
class Node;
}

namespace merrodale::playtest {

class Session;

/// A player's fingers. Everything they do is pointer events through the real hit test, with frames in between.
class Hands {
public:
    explicit Hands(Session& session) : session(session) {}

    /// Where a tap reaches the object with this name or this end of a path, after scrolling or panning to it if need
    /// be. Of several, the first that can be reached as the screen stands is preferred.
    std::optional<Vec2> Reach(const std::string& name);
    /// It is within reach, and not a button that is greyed out.
    bool CanTap(const std::string& name);
    /// As Reach, but fails with the reason.
    Vec2 Require(const std::string& name);

    void Tap(Vec2 point) { Hold(point, 0); }
    void Hold(Vec2 point, double seconds);
    void Drag(Vec2 from, Vec2 to);
    /// Two fingers at the middle of the screen end `factor` times as far apart as they began.
    void Pinch(float factor);

private:
    struct Stroke {
        Vec2 from;
        Vec2 to;
    };

    std::vector<Node*> Named(const std::string& name) const;
    void Perform(const std::vector<Stroke>& strokes);
    void Feed(PointerEvent::Phase phase, int id, Vec2 position);

    Session& session;
};

}  // namespace merrodale::playtest
