#pragma once

#include <cstdint>

namespace merrodale::CommonType {

/// Durations are in seconds.
inline constexpr float UI_SHOW_HIDE_DURATION = 0.3f;

/// Store capacities.
inline constexpr int ZONE_STORE_WEED_MAX_CAPACITY = 36;
inline constexpr int ZONE_STORE_MATERIAL_MAX_CAPACITY = 36;
inline constexpr int ZONE_STORE_MATERIAL_CLIP_MAX_CAPACITY = 16;
inline constexpr int ZONE_STORE_MATERIAL_CLIP_HOUSE_MAX_CAPACITY = 36;
inline constexpr int ZONE_STORE_MATERIAL_FLOW_LINE_MAX_CAPACITY = 16;
inline constexpr int ZONE_STORE_ORDER_MAX_CAPACITY = 36;
inline constexpr int ZONE_STORE_SUPERMARKET_MAX_CAPACITY = 30;

/// The shop's manager cards: the time between free re-rolls, and the price of an early one.
inline constexpr int REFRESH_MANAGER = 43200;
inline constexpr int REFRESH_MANAGER_NEED_Diamond = 50;

/// Boosts and offers.
inline constexpr int SPEED_UP_SHOW_DURATION = 15;
inline constexpr int SPEED_UP_DURATION = 120;
inline constexpr int NO_SLEEP_SHOW_DURATION = 60;
inline constexpr int NO_SLEEP_DURATION = 600;
inline constexpr int NO_SLEEP_INTERVAL = 180;
inline constexpr int SPECIAL_PACKAGE_SHOW_DURATION = 14400;
inline constexpr int SPECIAL_PACKAGE_SHOW_INTERVAL = 72000;
inline constexpr int SPECIAL_OFFER_SHOW_DURATION = 43200;
inline constexpr int SPECIAL_OFFER_NO_AD_DURATION = 1800;
inline constexpr int MATERIAL_OFFER_SHOW_DURATION = 3600;

/// The battle pass.
inline constexpr int PASS_TASK_DURATION = 86400;
inline constexpr int PASS_DURATION = 1209600;
inline constexpr int PASS_BUY_WEED_SEED_NEED_DIAMOND = 100;
inline constexpr int PASS_BUY_WEED_SEED_COUNT = 500;

/// The festival.
inline constexpr int MAX_FESTIVAL = 7;
inline constexpr std::int64_t FESTIVAL_ORDER_VIP_WAIT_DURATION = 300;
inline constexpr int FESTIVAL_STAGE_1_WEED_NEED_COUNT = 20;
inline constexpr int FESTIVAL_STAGE_1_BUILD_DURATION = 1800;
inline constexpr int FESTIVAL_STAGE_2_WEED_NEED_COUNT = 35;
inline constexpr int FESTIVAL_STAGE_2_BUILD_DURATION = 1800;
inline constexpr int WEED_PRODUCT_INIT_CAPACITY = 80;
inline constexpr int WEED_CAKE_INIT_CAPACITY = 42;
inline constexpr int WEED_WINE_INIT_CAPACITY = 45;

/// The highest factory level with a world of its own, and the highest whose world needs no download.
inline constexpr int SUPPORT_REBUILD_SCENE_MAX = 9;
inline constexpr int SUPPORT_LOCAL_REBUILD_LEVEL_MAX = 4;

/// Offline earnings.
inline constexpr int OFFLINE_LIMIT = 120;
inline constexpr double OFFLINE_DIAMOND_COST = 20;

/// The fields.
inline constexpr float WEED_GROW_DURATION = 240.0f;
inline constexpr float WEED_PLANTER_WORK_DURATION = 20.0f;

}  // namespace merrodale::CommonType
