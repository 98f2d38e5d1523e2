/*
 * Sets the node 300 units to one side and transparent, then moves and fades it in together over
 * 0.3 s.
 */
#include "ui/widgets/horizontally_show.h"

#include "engine/scene/node.h"

namespace merrodale {

void HorizontallyShow::OnEnable() {
    constexpr float kDistance = 300;
    constexpr float kSeconds = 0.3f;
    Node& node = GetNode();
    // Taken at the first enable only, because a slide cut short by a disable leaves the node away
    // from its place.
    if (!originAnchoredPosition) originAnchoredPosition = node.LocalPosition();
    node.SetOpacity(0);
    node.SetLocalPosition(*originAnchoredPosition + kRight * (isRight ? kDistance : -kDistance));
    sequence = Tween::Sequence(*this)
                   .Append(Tween::LocalMove(node, *originAnchoredPosition, kSeconds))
                   .Join(Tween::Fade(node, 1, kSeconds));
}

}  // namespace merrodale
