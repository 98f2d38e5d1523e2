/*
 * Fills the empty slots of a dance floor with randomly chosen figures, faces them to its centre
 * and starts them dancing; a repeated call leaves occupied slots alone.
 */
#include "factory/guests/dancers.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/scene/engine.h"
#include "engine/scene/node.h"
#include "factory/figures/figure_layout.h"
#include "factory/guests/guest_anim.h"
#include "factory/guests/normal_guest_so.h"

namespace merrodale {

void FillWithDancers(Node& floor, const NormalGuestSo& normalGuestSo) {
    // The guests' models are chosen a little after the scene starts.
    if (normalGuestSo.GetTemplateCount() == 0) return;
    for (Node* slot : floor.Children()) {
        if (slot->ChildCount() > 0) continue;
        const int model = floor.GetEngine().GetRandom().IntBetween(0, normalGuestSo.GetTemplateCount() - 1);
        Node& guest = AddFigure(*slot, "Dancer", normalGuestSo.GetNormalOrderTemplate(model));
        // The floor's origin is the middle: a slot at (3, 0, 0) gives (-3, 0, 0), a yaw of -90
        // degrees.
        const Vec3 toMiddle = -slot->LocalPosition();
        guest.SetLocalEuler({0, glm::degrees(std::atan2(toMiddle.x, toMiddle.z)), 0});
        auto& anim = guest.Add<GuestAnim>();
        anim.Initialize();
        anim.PlayDanceAnim();
    }
}

}  // namespace merrodale
