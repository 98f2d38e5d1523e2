#pragma once

#include <vector>

#include "engine/animation/tween.h"
#include "engine/core/channel.h"
#include "engine/widgets/pointer_handler.h"

namespace merrodale {

enum class REBUILD_FACTORY_MOVE_DIR { LEFT, RIGHT };

/// The strip of level cards, one in view at a time. A swipe slides it to the next card or the one before.
class RebuildFactoryScrollView : public PointerHandler {
public:
    /// Shows a card at once.
    void ResetLocation(int index);
    /// LEFT brings the next card. Does nothing at the ends, or while the strip is still moving.
    void Move(REBUILD_FACTORY_MOVE_DIR direction);

    bool TakesDrag(const PointerEvent&) const override { return true; }
    void OnDragBegin(const PointerEvent&) override { isIgnoreThisMove = movement.IsPlaying(); }
    void OnDragEnd(const PointerEvent& event) override;

    /// With the index of the card that is in view or coming into it.
    Channel<int> shown;
    std::vector<Node*> rebuildFactoryItems;
    float minSlideDistance = 150;

private:
    /// `position` counts cards, and lies between two of them during a move.
    void Place(float position, float moveDistance);

    Tween movement;
    int currentRebuildFactoryItemIndex = 0;
    bool isIgnoreThisMove = false;
};

}  // namespace merrodale
