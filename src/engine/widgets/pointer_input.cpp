/*
 * Turns raw pointer events into calls on widget handlers, or into signals for the world when no
 * widget has the pointer. Feed completes each event from the pointer's stored record and passes it
 * to Press, Move or Lift; that record, kept by id from press to lift, says who holds the pointer.
 * Handlers run in the middle of this and may cancel pointers or destroy widgets, so records are
 * updated before the calls and looked up again after them.
 */
#include "engine/widgets/pointer_input.h"

#include <cmath>
#include <utility>

#include "engine/core/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/node.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/screen.h"

namespace merrodale {
namespace {

using Phase = PointerEvent::Phase;

constexpr float kPinchPerNotch = 1.12f;
/// A fingertip, in canvas units.
constexpr float kLeastTarget = 100;

// A disabled handler counts as absent, so the pointer reaches what lies beneath or above it in the
// tree.
PointerHandler* HandlerOn(const Node& node) {
    PointerHandler* handler = node.Get<PointerHandler>();
    return handler && handler->IsEnabled() ? handler : nullptr;
}

/// The first handler, from `start` up through its ancestors, that accepts.
PointerHandler* Offer(PointerHandler& start, const auto& accepts) {
    // The search stops at the first acceptance, which matters because asking can itself act, as
    // OnWheel does.
    for (const Node* node = &start.GetNode(); node; node = node->Parent()) {
        PointerHandler* handler = HandlerOn(*node);
        if (handler && accepts(*handler)) return handler;
    }
    return nullptr;
}

bool IsInWorld(const PointerHandler& handler) {
    const Canvas* canvas = handler.GetNode().GetInParents<Canvas>();
    return canvas && canvas->IsInWorld();
}

PointerEvent InPhase(PointerEvent event, Phase phase) {
    event.phase = phase;
    return event;
}

}  // namespace

PointerHandler* HitTest(const Layout& layout, Vec2 screenPoint) {
    const auto& widgets = layout.Widgets();
    for (auto topmost = widgets.rbegin(); topmost != widgets.rend(); ++topmost) {
        const PlacedWidget& placed = *topmost;
        PointerHandler* handler = placed.Contains(screenPoint, kLeastTarget) ? HandlerOn(*placed.node) : nullptr;
        if (!handler || !handler->Catches(layout, screenPoint)) continue;
        // Only tappable handlers profit from the enlarged target; any other must really contain
        // the point, or it would take presses meant for its surroundings.
        if (handler->IsTappable() || placed.Contains(screenPoint)) return handler;
    }
    return nullptr;
}

void PointerInput::Feed(PointerEvent event) {
    if (event.phase == Phase::kDown) {
        Feed(InPhase(event, Phase::kCancel));  // in case its release never arrived
        event.pressPosition = event.position;
        return RunGuarded([&] { Press(event); });
    }
    const auto found = pointers.find(event.id);
    if (found == pointers.end()) return;

    const PointerEvent& last = found->second.last;
    const float reach = kDragThreshold * engine.Service<Screen>().PixelsPerUnit();
    event.pressPosition = last.pressPosition;
    event.delta = event.position - last.position;
    // Measured from the press, so slow creeping adds up, and once true it stays true even if the
    // pointer returns.
    event.dragged = last.dragged || glm::distance(event.position, event.pressPosition) > reach;
    RunGuarded([&] { event.phase == Phase::kMove ? Move(event) : Lift(event); });
}

void PointerInput::FeedWheel(Vec2 screenPoint, float notches) {
    PointerHandler* hit = HitTest(Layout(engine), screenPoint);
    if (hit && !IsInWorld(*hit)) {
        // A wheel turn over a screen widget that nobody uses ends here and does not zoom the world
        // behind it.
        Offer(*hit, [&](PointerHandler& handler) { return handler.OnWheel(notches); });
    } else {
        // Notches multiply: three give a factor of about 1.40, and one backwards gives about 0.89.
        unclaimedPinch.Raise(screenPoint, std::pow(kPinchPerNotch, notches));
    }
}

void PointerInput::CancelAll() {
    // Starts again from the first pointer each time, because every Feed removes one and handlers
    // may remove others.
    while (!pointers.empty()) {
        Feed(InPhase(pointers.begin()->second.last, Phase::kCancel));
    }
}

void PointerInput::Press(const PointerEvent& event) {
    pressed.Raise(event);
    // Built after `pressed` is raised, so that it reflects whatever the listeners changed.
    const Layout layout(engine);
    PointerHandler* hit = HitTest(layout, event.position);
    const Vec2 spot = hit ? layout.Find(hit->GetNode())->toScreen.Undo(event.position) : Vec2(0);
    // Stored before the handler is called, so that a cancel from within it finds the pointer.
    pointers[event.id] = {.last = event, .isTheWorlds = !hit, .pressed = hit, .pressedSpot = spot, .dragger = {}};
    if (hit) {
        hit->OnPointerDown(event);
    } else {
        unclaimed.Raise(event);
    }
}

/// Handlers may cancel pointers, so nothing of `pointers` is held across a call to one.
void PointerInput::Move(const PointerEvent& event) {
    // Comparing with the previous event lets a drag begin only once per press.
    const bool wasDragged = std::exchange(pointers.at(event.id).last, event).dragged;
    if (event.dragged && !wasDragged) BeginDrag(event);

    const auto found = pointers.find(event.id);
    if (found == pointers.end()) return;
    if (found->second.isTheWorlds) {
        unclaimed.Raise(event);
    } else if (PointerHandler* dragger = found->second.dragger.Get()) {
        dragger->OnDrag(event);
    }
}

void PointerInput::BeginDrag(const PointerEvent& event) {
    Pointer& pointer = pointers.at(event.id);
    PointerHandler* held = pointer.pressed.Get();
    if (!held) return;
    PointerHandler* taker = Offer(*held, [&](const PointerHandler& handler) { return handler.TakesDrag(event); });
    // With no taker on a screen widget the press stays as it was, and can still end in a click if
    // released over it.
    if (!taker && !IsInWorld(*held)) return;

    pointer.dragger = taker;
    pointer.isTheWorlds = !taker;
    if (taker != held) {
        // Cleared before the call, so that Lift does not send a second OnPointerUp. A handler that
        // takes its own drag stays pressed and gets its OnPointerUp at the lift.
        pointer.pressed = {};
        held->OnPointerUp(event);
    }
    if (taker) {
        taker->OnDragBegin(event);
    } else {
        PointerEvent press = InPhase(event, Phase::kDown);
        // The world sees a press where the pointer was before this event, and Move then raises the
        // event itself: going from x 100 to 130 gives a press at 100 and a move of 30.
        press.position -= std::exchange(press.delta, {0, 0});
        unclaimed.Raise(press);
    }
}

void PointerInput::Lift(const PointerEvent& event) {
    // Taken out of the map first, so handlers that cancel pointers or ask IsAnyDown no longer meet
    // it.
    const Pointer pointer = pointers.extract(event.id).mapped();
    if (pointer.isTheWorlds) return unclaimed.Raise(event);

    // Decided before any handler runs, since OnPointerUp may hide or move the widget. The handle
    // is tested again before OnClick because the widget may be gone by then.
    const bool clicks = event.phase == Phase::kUp && pointer.pressed && !pointer.dragger &&
                        IsReleasedOver(pointer, event, Layout(engine));
    if (pointer.dragger) pointer.dragger->OnDragEnd(event);
    if (pointer.pressed) pointer.pressed->OnPointerUp(event);
    if (clicks && pointer.pressed) pointer.pressed->OnClick(event);
}

/// The spot that was pressed, where it is now, moved as far as the pointer has since: where the pointer is lifted, for
/// a widget that kept still.
bool PointerInput::IsReleasedOver(const Pointer& pointer, const PointerEvent& event, const Layout& layout) {
    const PlacedWidget* placed = layout.Find(pointer.pressed->GetNode());
    if (!placed) return false;
    const Vec2 followed = placed->toScreen.Apply(pointer.pressedSpot) + (event.position - event.pressPosition);
    // Another handler found at this point means that the widget has been covered.
    return HitTest(layout, followed) == pointer.pressed.Get();
}

}  // namespace merrodale
