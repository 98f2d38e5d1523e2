/*
 * Adds a small turn about z at each update and normalizes the result, so that rounding errors
 * don't build up in the rotation.
 */
#include "ui/widgets/auto_rotate.h"

#include "engine/scene/node.h"

namespace merrodale {

void AutoRotate::OnUpdate(float /*deltaTime*/) {
    GetNode().SetLocalRotation(glm::normalize(GetNode().LocalRotation() * FromEuler({0, 0, range})));
}

}  // namespace merrodale
