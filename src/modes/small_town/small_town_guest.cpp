/*
 * Puts a randomly chosen, dancing guest into each empty slot under the node and leaves occupied
 * slots alone, so a repeated call adds no second dancer.
 */
#include "modes/small_town/small_town_guest.h"

#include "engine/core/random.h"
#include "engine/render/model.h"
#include "engine/scene/node.h"
#include "factory/guests/guest_anim.h"
#include "factory/guests/normal_guest_so.h"

namespace merrodale {

void SmallTownGuest::CreateGuest() {
    for (Node* slot : GetNode().Children()) {
        if (slot->ChildCount() > 0) continue;
        const int index = random.IntBetween(0, normalGuestSo.GetTemplateCount() - 1);
        Node& guest = SpawnModel(*slot, normalGuestSo.GetNormalOrderTemplate(index)).GetNode();
        const Vec3 toMiddle = -slot->LocalPosition();
        // Turns the guest towards the parent's origin: a slot at (2, 0, 0) gives atan2(-2, 0),
        // which is -90 degrees.
        guest.SetLocalEuler({0, glm::degrees(std::atan2(toMiddle.x, toMiddle.z)), 0});
        auto& animation = guest.Add<GuestAnim>();
        animation.Initialize();
        animation.PlayDanceAnim();
    }
}

}  // namespace merrodale
