#pragma once

#include "engine/widgets/pointer_handler.h"

namespace merrodale {

/// Clips its node and lets the player drag the content, a child node, with inertia. How far it is scrolled is simply
/// the content's local position (y when vertical, minus x when horizontal), so that may be set or tweened too.
class ScrollView : public PointerHandler {
public:
    enum class Direction { kHorizontal, kVertical };

    explicit ScrollView(Node& content, Direction direction = Direction::kVertical);

    Node& Content() const { return content; }
    /// Units from the start. Setting it stops any gliding and does not clamp.
    float Offset() const;
    void SetOffset(float offset);
    float MaxOffset() const;
    /// The offset, within the limits, that brings a node of the content to the start (0), middle or end (1) of the
    /// view.
    float OffsetOf(Node& item, float place = 0) const;
    void ScrollTo(Node& item, float place = 0) { SetOffset(OffsetOf(item, place)); }

    void OnPointerDown(const PointerEvent& event) override;
    bool TakesDrag(const PointerEvent& event) const override;
    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;
    bool OnWheel(float notches) override;

    bool elastic = true;  // may be pulled past its ends, and springs back

    void OnCreate() override;
    void OnDisable() override;
    void OnUpdate(float deltaTime) override;

private:
    enum class Motion { kResting, kDragged, kGliding };

    void MoveContent(float offset);

    Node& content;
    int axis;
    Motion motion = Motion::kResting;
    float limit = 0;       // MaxOffset when the drag began or ended, so that gliding needs no layout
    float pulledTo = 0;    // where the finger would have the offset
    float lastOffset = 0;  // in the frame before
    float velocity = 0;
};

}  // namespace merrodale
