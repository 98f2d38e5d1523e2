#pragma once

#include <cstdint>
#include <string>

namespace merrodale::CommonType {

/// The keys that scenes and content packs are loaded by.
inline constexpr char SCENE_NAME_LOADING[] = "SceneLoading";
inline constexpr char SCENE_NAME_PERSISTENCE[] = "ScenePersistence";
inline constexpr char SCENE_NAME_INITIALIZATION[] = "SceneInitialization";
inline constexpr char SCENE_NAME_GAME[] = "SceneGame";
inline constexpr char SCENE_NAME_GAME_ENVIRONMENT[] = "SceneGameWorld";
inline constexpr char SCENE_NAME_GAME_UI[] = "SceneGameUI";
inline constexpr char SCENE_NAME_SMALL_TOWN_GAME_UI[] = "SceneSmallTownGameUI";
inline constexpr char SCENE_NAME_SMALL_TOWN[] = "SceneSmallTown";
inline constexpr char SCENE_NAME_WEST_WORLD_GAME_UI[] = "SceneWestWorldGameUI";
inline constexpr char SCENE_NAME_WEST_WORLD[] = "SceneGameWestWorld";
inline constexpr char SCENE_NAME_WEST_WORLD_WORLD[] = "SceneWestWorld";
inline constexpr char SMALL_TOWN_ALL_Assets[] = "SmallTownAllAssets";
inline constexpr char WestWorld_ALL_Assets[] = "WestWorldAllAssets";
inline constexpr char COMMON_TAG_SCENE_MACHINE_AREA[] = "SceneMachineArea";

/// The scene and content key of a factory level's world. Levels past the last world share it.
std::string RESOURCE_FACTORY_KEY(std::int64_t rebuildLevel);

/// The content key of one of the small town's festivals.
std::string RESOURCE_SMALL_TOWN_FESTIVAL_KEY(int festivalId);

}  // namespace merrodale::CommonType
