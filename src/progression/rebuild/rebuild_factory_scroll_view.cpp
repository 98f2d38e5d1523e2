/*
 * Slides the cards by a position counted in cards, which Place turns into offsets. Swipes go
 * through Move like any other step, and `shown` is raised as soon as the new card is chosen, so
 * listeners change during the slide and not after it.
 */
#include "progression/rebuild/rebuild_factory_scroll_view.h"

#include <cmath>

#include "engine/scene/engine.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/screen.h"

namespace merrodale {

namespace {

constexpr float kMoveSeconds = 0.5f;
constexpr float kCardGap = 60;

}  // namespace

void RebuildFactoryScrollView::ResetLocation(int index) {
    movement.Kill();
    currentRebuildFactoryItemIndex = index;
    // At a whole position only the card at offset 0 is active, so a distance of 0 will do.
    Place(static_cast<float>(index), 0);
    shown.Raise(index);
}

void RebuildFactoryScrollView::Move(REBUILD_FACTORY_MOVE_DIR direction) {
    const int from = currentRebuildFactoryItemIndex;
    const int to = from + (direction == REBUILD_FACTORY_MOVE_DIR::LEFT ? 1 : -1);
    if (movement.IsPlaying() || to < 0 || to >= std::ssize(rebuildFactoryItems)) return;

    currentRebuildFactoryItemIndex = to;
    shown.Raise(to);
    const float moveDistance = LayoutSizeOf(GetNode()).x + kCardGap;
    movement = Tween::Value(*this, static_cast<float>(from), static_cast<float>(to), kMoveSeconds,
                            [this, moveDistance](float position) { Place(position, moveDistance); });
}

void RebuildFactoryScrollView::OnDragEnd(const PointerEvent& event) {
    const float swipe = (event.position.x - event.pressPosition.x) / GetEngine().Service<Screen>().PixelsPerUnit();
    // The check in Move is not enough here: a drag begun during a slide may end after it.
    if (isIgnoreThisMove || std::abs(swipe) < minSlideDistance) return;
    Move(swipe < 0 ? REBUILD_FACTORY_MOVE_DIR::LEFT : REBUILD_FACTORY_MOVE_DIR::RIGHT);
}

void RebuildFactoryScrollView::Place(float position, float moveDistance) {
    // At position 2.25 with a distance of 1000, card 2 lies at -250 and card 3 at 750; the others
    // are more than a card away and go inactive.
    float offset = -position;
    for (Node* card : rebuildFactoryItems) {
        card->SetActive(std::abs(offset) < 1);
        card->SetLocalPosition({offset * moveDistance, 0, 0});
        offset += 1;
    }
}

}  // namespace merrodale
