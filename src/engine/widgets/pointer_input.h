#pragma once

#include <map>

#include "engine/core/channel.h"
#include "engine/core/owner.h"
#include "engine/widgets/pointer_handler.h"

namespace merrodale {

class Engine;

/// The topmost enabled handler at a screen point, or null where the world shows through. A small button is as easy to
/// hit as one that a fingertip would cover.
PointerHandler* HitTest(const Layout& layout, Vec2 screenPoint);

/// The service that routes pointers. The window or a script feeds it between frames, and it delivers at once: to the
/// widget that was pressed, or through `unclaimed` when none was. A pointer stays with its taker until it is lifted,
/// except that a drag passes from a button to the scroll view around it, and from a marker in the world to the world.
/// A tap is judged where the finger is on what it pressed, so a button that moves or grows beneath a finger held still,
/// as one does while its dialog pops in, still takes the tap; one that is hidden or covered meanwhile does not.
class PointerInput {
public:
    /// How far a pointer may stray and still tap, in canvas units.
    static constexpr float kDragThreshold = 24;

    explicit PointerInput(Engine& engine) : engine(engine) {}

    /// Give the phase, id and position. Moves of a pointer that is not down are ignored.
    void Feed(PointerEvent event);
    void FeedWheel(Vec2 screenPoint, float notches);
    /// Lifts every pointer without a tap, as when the window loses focus.
    void CancelAll();

    bool IsAnyDown() const { return !pointers.empty(); }

    /// Every event of the pointers that no widget took. A kUp that is not `dragged` is a tap on the world.
    Channel<PointerEvent> unclaimed;
    /// The wheel over the world: the screen point, and the factor by which a pinch would have spread.
    Channel<Vec2, float> unclaimedPinch;
    /// Every press, whoever takes it, before it is routed.
    Channel<PointerEvent> pressed;

private:
    struct Pointer {
        PointerEvent last;
        bool isTheWorlds = false;
        Handle<PointerHandler> pressed;
        /// Where on `pressed` it went down, in that widget's own units.
        Vec2 pressedSpot{0};
        Handle<PointerHandler> dragger;
    };

    void Press(const PointerEvent& event);
    void Move(const PointerEvent& event);
    void BeginDrag(const PointerEvent& event);
    void Lift(const PointerEvent& event);
    static bool IsReleasedOver(const Pointer& pointer, const PointerEvent& event, const Layout& layout);

    Engine& engine;
    std::map<int, Pointer> pointers;
};

}  // namespace merrodale
