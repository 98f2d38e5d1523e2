#include "scenes/scene_catalog.h"

#include "engine/scene/scene_manager.h"
#include "infrastructure/common_type/scene_names.h"
#include "scenes/persistent_scenes.h"

namespace merrodale {

void RegisterScenes(SceneManager& scenes, Rules& rules, Channels& channels) {
    const auto add = [&](std::string key, auto build) {
        scenes.Register(std::move(key), [build, &rules, &channels](Node& root) { build(root, rules, channels); });
    };
    add(CommonType::SCENE_NAME_INITIALIZATION, BuildFirstScene);
}

}  // namespace merrodale
