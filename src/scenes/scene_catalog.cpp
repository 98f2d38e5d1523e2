/*
 * Fills the scene manager with a builder for each key. Registration builds no scene: the stored
 * functions run later, when a key is loaded. They keep references to the rules and channels, which
 * must therefore outlive the scene manager's use of them.
 */
#include "scenes/scene_catalog.h"

#include "engine/scene/scene_manager.h"
#include "infrastructure/common_type/scene_names.h"
#include "infrastructure/common_type/tuning.h"
#include "infrastructure/debug_build.h"
#include "infrastructure/rules.h"
#include "modes/festival/site/festival_site_layout.h"
#include "scenes/factory_scene.h"
#include "scenes/factory_world_scene.h"
#include "scenes/page_catalog.h"
#include "scenes/persistent_scenes.h"
#include "scenes/small_town_scene.h"
#include "scenes/ui_scenes.h"
#include "services/developer/developer_screens.h"

namespace merrodale {

void RegisterScenes(SceneManager& scenes, Rules& rules, Channels& channels) {
    using namespace std::placeholders;
    // build is captured by value because the stored function outlives this call, while rules and
    // channels are captured by reference.
    const auto add = [&](std::string key, auto build) {
        scenes.Register(std::move(key), [build, &rules, &channels](Node& root) { build(root, rules, channels); });
    };
    add(CommonType::SCENE_NAME_INITIALIZATION, BuildFirstScene);
    add(CommonType::SCENE_NAME_PERSISTENCE, BuildPersistentScene);
    // The upper bound is included: a maximum of 2 would register levels 0, 1 and 2. std::bind
    // stores the level's text, so later steps of the loop do not change it.
    for (int level = 0; level <= CommonType::SUPPORT_REBUILD_SCENE_MAX; ++level) {
        add(CommonType::RESOURCE_FACTORY_KEY(level), std::bind(BuildFactoryWorld, _1, _2, _3, std::to_string(level)));
    }
    add(CommonType::SCENE_NAME_GAME, BuildFactoryScene);
    add(CommonType::SCENE_NAME_WEST_WORLD_WORLD, std::bind(BuildFactoryWorld, _1, _2, _3, "west"));
    add(CommonType::SCENE_NAME_WEST_WORLD, BuildFactoryScene);
    add(CommonType::SCENE_NAME_SMALL_TOWN, BuildSmallTownScene);
    // Keys count from one and types from zero, so index 0 registers the key for 1 with the type of
    // value 0. The builder needs no rules or channels, hence the direct Register call.
    for (int index = 0; index < CommonType::MAX_FESTIVAL; ++index) {
        scenes.Register(CommonType::RESOURCE_SMALL_TOWN_FESTIVAL_KEY(index + 1),
                        std::bind(BuildSmallTownBuilding, _1, static_cast<SMALL_TOWN_TYPES>(index)));
    }
    add(CommonType::SCENE_NAME_GAME_UI, BuildGameUI);
    add(CommonType::SCENE_NAME_WEST_WORLD_GAME_UI, BuildWestWorldGameUI);
    add(CommonType::SCENE_NAME_SMALL_TOWN_GAME_UI, BuildSmallTownGameUI);
    // The flag is read once, at registration. With it off, the developer key is not registered
    // here.
    if (rules.Get<DebugBuild>().isOn) add(kDeveloperScene, BuildDeveloperScreens);
    RegisterFestivalPieces(scenes);
    RegisterPages(scenes, rules, channels);
}

}  // namespace merrodale
