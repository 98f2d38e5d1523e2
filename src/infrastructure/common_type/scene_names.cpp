/*
 * Builds numbered content keys, capping the number so that high levels and festivals reuse the
 * last key.
 */
#include "infrastructure/common_type/scene_names.h"

#include <algorithm>

#include "infrastructure/common_type/tuning.h"

namespace merrodale::CommonType {

std::string RESOURCE_FACTORY_KEY(std::int64_t rebuildLevel) {
    // Only the top is capped: level 12 gives SceneGameWorld_9.
    const auto world = std::min<std::int64_t>(rebuildLevel, SUPPORT_REBUILD_SCENE_MAX);
    return std::string(SCENE_NAME_GAME_ENVIRONMENT) + "_" + std::to_string(world);
}

std::string RESOURCE_SMALL_TOWN_FESTIVAL_KEY(int festivalId) {
    return "SmallTownFestival" + std::to_string(std::min(festivalId, MAX_FESTIVAL));
}

}  // namespace merrodale::CommonType
