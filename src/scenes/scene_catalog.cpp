#include "scenes/scene_catalog.h"

#include "engine/scene/scene_manager.h"
#include "infrastructure/common_type/scene_names.h"
#include "scenes/page_catalog.h"
#include "scenes/persistent_scenes.h"
#include "scenes/ui_scenes.h"

namespace merrodale {

void RegisterScenes(SceneManager& scenes, Rules& rules, Channels& channels) {
    const auto add = [&](std::string key, auto build) {
        scenes.Register(std::move(key), [build, &rules, &channels](Node& root) { build(root, rules, channels); });
    };
    add(CommonType::SCENE_NAME_INITIALIZATION, BuildFirstScene);
    add(CommonType::SCENE_NAME_PERSISTENCE, BuildPersistentScene);
    add(CommonType::SCENE_NAME_GAME_UI, BuildGameUI);
    add(CommonType::SCENE_NAME_WEST_WORLD_GAME_UI, BuildWestWorldGameUI);
    add(CommonType::SCENE_NAME_SMALL_TOWN_GAME_UI, BuildSmallTownGameUI);
    RegisterPages(scenes, rules, channels);
}

}  // namespace merrodale
