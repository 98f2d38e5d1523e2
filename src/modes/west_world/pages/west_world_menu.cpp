/*
 * Sends the player back to the main map by way of ScenePersistence.
 */
#include "modes/west_world/pages/west_world_menu.h"

#include "infrastructure/flow/scene_persistence.h"

namespace merrodale {

void WestWorldMenu::BackToWorld() const {
    ScenePersistence::Instance(GetEngine())->WestWorldBackToWorld();
}

}  // namespace merrodale
