/*
 * Scrolls by moving the content node, whose local position is the only store of the offset. A drag
 * runs through OnDragBegin, OnDrag and OnDragEnd while OnUpdate measures its speed; after the
 * release OnUpdate carries that speed on until the content settles. SetOffset, which the wheel
 * also uses, ends either motion at once.
 */
#include "engine/widgets/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/engine.h"
#include "engine/scene/node.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/screen.h"
#include "engine/widgets/widget.h"

namespace merrodale {
namespace {

constexpr float kMaxStretch = 260;
constexpr float kWheelStep = 160;
constexpr float kRestingSpeed = 20;
/// Rates of exponential approach, per second.
constexpr float kFriction = 3;
constexpr float kSpring = 14;
constexpr float kVelocitySmoothing = 20;

// Signed distance past the nearer end: with a limit of 100, 130 gives 30, -20 gives -20 and 50
// gives 0.
float Overshoot(float offset, float limit) {
    return offset - std::clamp(offset, 0.0f, limit);
}

}  // namespace

ScrollView::ScrollView(Node& content, Direction direction)
    : content(content), axis(direction == Direction::kHorizontal ? 0 : 1) {}

float ScrollView::Offset() const {
    return axis == 0 ? -content.LocalPosition().x : content.LocalPosition().y;
}

void ScrollView::SetOffset(float offset) {
    motion = Motion::kResting;
    MoveContent(offset);
}

float ScrollView::MaxOffset() const {
    const Layout layout(content);
    const PlacedWidget* placed = layout.Find(content);
    return placed ? std::max(placed->box.End()[axis] - layout.ParentOf(*placed)->box.size[axis], 0.0f) : 0;
}

float ScrollView::OffsetOf(Node& item, float place) const {
    const Layout layout(item);
    const PlacedWidget* placed = layout.Find(item);
    const PlacedWidget* view = layout.Find(GetNode());
    if (!placed || !view) return Offset();

    // Boxes rather than screen rectangles, which are useless while the page is still popping in.
    float offset = (placed->box.size[axis] - view->box.size[axis]) * place;
    // The corners up to the view add up to the item's place in it. An item 100 long whose corners
    // sum to 1000, in a view of 800, gets -350 + 1000 = 650 for a place of 0.5.
    for (; placed && placed != view; placed = layout.ParentOf(*placed)) {
        offset += placed->box.corner[axis];
    }
    return std::clamp(offset, 0.0f, MaxOffset());
}

void ScrollView::OnPointerDown(const PointerEvent& /*event*/) {
    velocity = 0;
}

bool ScrollView::TakesDrag(const PointerEvent& event) const {
    const Vec2 way = glm::abs(event.position - event.pressPosition);
    // A drag may go up to twice as far across as along: 10 along and 20 across is still taken.
    // Another is refused while one lasts.
    return motion != Motion::kDragged && way[axis] >= way[1 - axis] / 2;
}

void ScrollView::OnDragBegin(const PointerEvent& /*event*/) {
    motion = Motion::kDragged;
    limit = MaxOffset();
    pulledTo = lastOffset = Offset();
    velocity = 0;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    // A SetOffset in mid-drag, as by the wheel, leaves the motion resting, and what remains of
    // that drag is ignored.
    if (motion != Motion::kDragged) return;
    pulledTo -= event.delta[axis] / GetEngine().Service<Screen>().PixelsPerUnit();
    const float over = Overshoot(pulledTo, limit);
    // The further the pull, the stiffer it gets, and the stretch stays below kMaxStretch: 260 too
    // far shows as 260 / 3, about 87. pulledTo keeps the unreduced value, so that moving back
    // retraces the same path.
    MoveContent(pulledTo - over + (elastic ? over / (2 + std::abs(over) / kMaxStretch) : 0));
}

void ScrollView::OnDragEnd(const PointerEvent& /*event*/) {
    if (motion != Motion::kDragged) return;
    motion = Motion::kGliding;
    limit = MaxOffset();
}

bool ScrollView::OnWheel(float notches) {
    SetOffset(std::clamp(Offset() - notches * kWheelStep, 0.0f, MaxOffset()));
    return true;
}

void ScrollView::OnCreate() {
    Widget& widget = Widget::Of(GetNode());
    widget.clips = true;
    widget.scrollAxis = axis;
}

void ScrollView::OnDisable() {
    if (motion != Motion::kResting) SetOffset(std::clamp(Offset(), 0.0f, limit));
}

void ScrollView::OnUpdate(float deltaTime) {
    if (motion == Motion::kResting || deltaTime <= 0) return;
    const auto remaining = [deltaTime](float rate) { return std::exp(-rate * deltaTime); };
    if (motion == Motion::kDragged) {
        // The old speed's share shrinks with time, so a finger that rests before letting go flings
        // nothing.
        velocity = std::lerp((Offset() - lastOffset) / deltaTime, velocity, remaining(kVelocitySmoothing));
        lastOffset = Offset();
        return;
    }

    const float offset = Offset() + velocity * deltaTime;
    const float over = Overshoot(offset, limit);
    velocity *= remaining(over == 0 ? kFriction : 2 * kSpring);
    // Being slow is not enough to stop, since content that is still stretched has to spring back
    // first.
    if (std::abs(velocity) < kRestingSpeed && std::abs(over) < 1) return SetOffset(offset - over);
    MoveContent(offset - over + (elastic ? over * remaining(kSpring) : 0));
}

void ScrollView::MoveContent(float offset) {
    content.SetLocalPosition(axis == 0 ? Vec3(-offset, 0, 0) : Vec3(0, offset, 0));
}

}  // namespace merrodale
