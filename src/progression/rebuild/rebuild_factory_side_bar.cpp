/*
 * Marks the card in view by the one dot at full scale, with the others at 0. ResetLocation sets
 * this at once; SetDotStatus eases to it and also updates the arrows, which ResetLocation leaves
 * alone.
 */
#include "progression/rebuild/rebuild_factory_side_bar.h"

#include "engine/animation/tween.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"

namespace merrodale {

void RebuildFactorySideBar::ResetLocation(int index) const {
    for (Node* dot : rebuildFactorySideBarDots)
        dot->SetLocalScale(dot == rebuildFactorySideBarDots.at(index) ? 1.0f : 0.0f);
}

void RebuildFactorySideBar::SetDotStatus(int index) {
    Node* lit = rebuildFactorySideBarDots.at(index);
    for (Node* dot : rebuildFactorySideBarDots) {
        // A tween still running from the last change would otherwise pull the same dot toward
        // another scale.
        Tween::KillAll(*dot);
        Tween::Scale(*dot, dot == lit ? 1.0f : 0.0f, 0.5f).SetEase(Ease::Linear);
    }
    btnLeft->SetInteractable(lit != rebuildFactorySideBarDots.front());
    btnRight->SetInteractable(lit != rebuildFactorySideBarDots.back());
}

}  // namespace merrodale
