/*
 * Places a bubble of text against a tapped element, or at a given position when there is none,
 * then pops it in. Positions count from the middle of the canvas.
 */
#include "ui/notices/tips_info.h"

#include <algorithm>

#include "engine/animation/tween.h"
#include "engine/scene/engine.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/screen.h"
#include "engine/widgets/text.h"
#include "infrastructure/channels/ui_channels.h"

namespace merrodale {
namespace {

// Moves a point towards y = 0: with a distance of 50, 300 becomes 250 and -300 becomes -250.
// SetTips uses it to go from the element's centre to its edge, and SetPivot from there to the
// bubble's centre.
Vec2 TowardsCentreLine(Vec2 point, float distance) {
    return {point.x, point.y + (point.y >= 0 ? -distance : distance)};
}

}  // namespace

void TipsInfo::SetTips(const ShowTipsSEArg& tips) const {
    infoBG->SetActive(true);
    // Comes before SetPivot, which measures the bubble around this text.
    content->SetText(tips.TipsContent);
    Node* element = tips.UIRectTransform.Get();
    SetPivot(element != nullptr ? TowardsCentreLine(CanvasPositionOf(*element), LayoutSizeOf(*element).y / 2)
                                : Vec2(tips.Position));

    // Stops a pop still running from an earlier tip, which would fight over the scale.
    Tween::KillAll(*infoRoot);
    infoRoot->SetLocalScale(0.8f);
    Tween::Scale(*infoRoot, 1, 0.15f).SetEase(Ease::OutElastic);
}

void TipsInfo::OnClose() const {
    infoBG->SetActive(false);
}

void TipsInfo::SetPivot(Vec2 point) const {
    const Vec2 size = LayoutSizeOf(*infoRoot);
    // On a canvas 1080 wide, a bubble of 880 may move 100 either way. One wider than the canvas
    // gets 0 and is centred; without the max, clamp's bounds would cross.
    const float room = std::max(GetEngine().Service<Screen>().CanvasSize().x - size.x, 0.0f) / 2;
    point.x = std::clamp(point.x, -room, room);
    SetCanvasPosition(*infoRoot, TowardsCentreLine(point, size.y / 2));
}

}  // namespace merrodale
