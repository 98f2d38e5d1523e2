/*
 * Lists the keys of the save file in three groups: records that both maps share, those of the main
 * map, and those of Daru Direv. A record that each map keeps for itself has one key in each of the
 * last two groups, so the progress of both can lie side by side. The strings are what finds a
 * record again; the constants' names do not reach the file.
 */
#pragma once

// The names under which the records lie in the save file. They are its format: never change one.
namespace merrodale::CommonType {

/// The file itself, in the data folder.
inline constexpr char ES3_STORAGE_PATH[] = "MERRODALE";

/// Shared by both maps.
inline constexpr char ES3_CACHE_DIAMOND_BALANCE[] = "DIAMOND_BALANCE";
// The value leaves out the ES3_CACHE_ of its constant, as do the others down to GUIDE_DATA.
inline constexpr char ES3_CACHE_AD_TICKET_BALANCE[] = "AD_TICKET_BALANCE";
inline constexpr char ES3_CACHE_SMALL_TOWN_BALANCE[] = "SMALL_TOWN_BALANCE";
inline constexpr char ES3_CACHE_SMALL_TOWN_EMPIRICAL[] = "SMALL_TOWN_EMPIRICAL";
inline constexpr char ES3_CACHE_GAME_TIME[] = "GAME_TIME";
// Building cards are one balance for both maps, while hire cards have a key for each map.
inline constexpr char ES3_CACHE_BUILDING_CARD_BALANCE[] = "BUILDING_CARD_BALANCE";
inline constexpr char ES3_CACHE_SETTING_DATA[] = "SETTING_DATA";
inline constexpr char ES3_CACHE_SMALL_TOWN_MONEY_UP_DATA[] = "SMALL_TOWN_MONEY_UP_DATA";
inline constexpr char ES3_CACHE_WEED_RESEARCH_DATA[] = "WEED_RESEARCH_DATA";
inline constexpr char ES3_CACHE_GAME_DATA[] = "GAME_DATA";
inline constexpr char ES3_CACHE_REBUILD_FACTORY_DATA[] = "REBUILD_FACTORY_DATA";
inline constexpr char ES3_CACHE_GUIDE_DATA[] = "GUIDE_DATA";
// Here the value repeats the constant's whole name, prefix included. Both forms occur in this
// group, and evening them out would leave existing records under keys that are no longer looked
// up.
inline constexpr char ES3_CACHE_SMALL_TOWN_DATA[] = "ES3_CACHE_SMALL_TOWN_DATA";
inline constexpr char ES3_CACHE_WEED_CAKE_BALANCE[] = "ES3_CACHE_WEED_CAKE_BALANCE";
inline constexpr char ES3_CACHE_WEED_WINE_BALANCE[] = "ES3_CACHE_WEED_WINE_BALANCE";
// Without the prefix, though the keys just before and after it have it. Copy a value from here and
// do not derive it from its constant.
inline constexpr char ES3_CACHE_MATERIAL_OFFER_DATA[] = "MATERIAL_OFFER_DATA";
inline constexpr char ES3_CACHE_IV_AD_STATE[] = "ES3_CACHE_IV_AD_STATE";
inline constexpr char ES3_CACHE_DATE[] = "ES3_CACHE_DATE";
inline constexpr char ES3_CACHE_RV_COUNT[] = "ES3_CACHE_RV_COUNT";
inline constexpr char ES3_CACHE_SPECIAL_PACKAGE_DATA[] = "SPECIAL_PACKAGE_DATA";
inline constexpr char ES3_CACHE_SPECIAL_OFFER_DATA[] = "SPECIAL_OFFER_DATA";
// Shared by both maps in spite of its name; the records that belong to Daru Direv alone are in the
// last group.
inline constexpr char ES3_CACHE_WEST_WORLD_DATA[] = "ES3_CACHE_WEST_WORLD_DATA";
inline constexpr char ES3_LOG_DATA[] = "ES3_LOG_DATA";

/// The main map's.
inline constexpr char ES3_CACHE_COIN_BALANCE[] = "COIN_BALANCE";
// Separate from ES3_CACHE_WEST_WORLD_SHOP_DATA, so writing one shop's record leaves the other as
// it was.
inline constexpr char ES3_CACHE_SHOP_DATA[] = "SHOP_DATA";
inline constexpr char ES3_CACHE_TRAINING[] = "TRAINING";
inline constexpr char ES3_CACHE_ZONE_WEED_DATA[] = "ZONE_WEED_DATA";
inline constexpr char ES3_CACHE_HIRE_CARD_BALANCE[] = "HIRE_CARD_BALANCE";
inline constexpr char ES3_CACHE_MACHINE_DATA[] = "MACHINE_DATA";
inline constexpr char ES3_CACHE_VEHICLE_DATA[] = "VEHICLE_DATA";
inline constexpr char ES3_CACHE_MANAGER_DATA[] = "MANAGER_DATA";
inline constexpr char ES3_CACHE_ZONE_STORE_DATA[] = "ZONE_STORE_DATA";
inline constexpr char ES3_CACHE_TASK_SYSTEM_DATA[] = "TASK_SYSTEM_DATA";
inline constexpr char ES3_CACHE_ORDER_DATA[] = "ORDER_DATA";
// Not to be confused with SMALL_TOWN_MONEY_UP_DATA, a record of its own in the shared group.
inline constexpr char ES3_CACHE_MONEY_UP_DATA[] = "MONEY_UP_DATA";
inline constexpr char ES3_CACHE_SPEED_UP_DATA[] = "SPEED_UP_DATA";
inline constexpr char ES3_CACHE_NO_SLEEP_DATA[] = "NO_SLEEP_DATA";
// The values of this key and the next two carry the prefix, unlike the earlier ones of the main
// map.
inline constexpr char ES3_CACHE_SHOPPING_BUS_DATA[] = "ES3_CACHE_SHOPPING_BUS_DATA";
inline constexpr char ES3_CACHE_VIP_INVESTOR_DATA[] = "ES3_CACHE_VIP_INVESTOR_DATA";
inline constexpr char ES3_CACHE_FESTIVAL_DATA[] = "ES3_CACHE_FESTIVAL_DATA";
// The value is PASS_TASK_SYSTEM_DATA, so looking for PASS_DATA as a key finds nothing. It is a
// different record from TASK_SYSTEM_DATA.
inline constexpr char ES3_CACHE_PASS_DATA[] = "PASS_TASK_SYSTEM_DATA";

/// Daru Direv's, which has no pass.
inline constexpr char ES3_CACHE_WEST_WORLD_COIN_BALANCE[] = "ES3_CACHE_WEST_WORLD_COIN_BALANCE";
// In this group each value equals its constant's name, which keeps it apart from the main map's
// key: SHOP_DATA there, ES3_CACHE_WEST_WORLD_SHOP_DATA here.
inline constexpr char ES3_CACHE_WEST_WORLD_SHOP_DATA[] = "ES3_CACHE_WEST_WORLD_SHOP_DATA";
inline constexpr char ES3_CACHE_WEST_WORLD_TRAINING[] = "ES3_CACHE_WEST_WORLD_TRAINING";
inline constexpr char ES3_CACHE_WEST_WORLD_ZONE_WEED_DATA[] = "ES3_CACHE_WEST_WORLD_ZONE_WEED_DATA";
inline constexpr char ES3_CACHE_WEST_WORLD_HIRE_CARD_BALANCE[] = "ES3_CACHE_WEST_WORLD_HIRE_CARD_BALANCE";
inline constexpr char ES3_CACHE_WEST_WORLD_MACHINE_DATA[] = "ES3_CACHE_WEST_WORLD_MACHINE_DATA";
inline constexpr char ES3_CACHE_WEST_WORLD_VEHICLE_DATA[] = "ES3_CACHE_WEST_WORLD_VEHICLE_DATA";
inline constexpr char ES3_CACHE_WEST_WORLD_MANAGER_DATA[] = "ES3_CACHE_WEST_WORLD_MANAGER_DATA";
inline constexpr char ES3_CACHE_WEST_WORLD_ZONE_STORE_DATA[] = "ES3_CACHE_WEST_WORLD_ZONE_STORE_DATA";
inline constexpr char ES3_CACHE_WEST_WORLD_TASK_SYSTEM_DATA[] = "ES3_CACHE_WEST_WORLD_TASK_SYSTEM_DATA";
inline constexpr char ES3_CACHE_WEST_WORLD_ORDER_DATA[] = "ES3_CACHE_WEST_WORLD_ORDER_DATA";
inline constexpr char ES3_CACHE_WEST_WORLD_MONEY_UP_DATA[] = "ES3_CACHE_WEST_WORLD_MONEY_UP_DATA";
inline constexpr char ES3_CACHE_WEST_WORLD_SPEED_UP_DATA[] = "ES3_CACHE_WEST_WORLD_SPEED_UP_DATA";
inline constexpr char ES3_CACHE_WEST_WORLD_NO_SLEEP_DATA[] = "ES3_CACHE_WEST_WORLD_NO_SLEEP_DATA";
inline constexpr char ES3_CACHE_WEST_WORLD_SHOPPING_BUS_DATA[] = "ES3_CACHE_WEST_WORLD_SHOPPING_BUS_DATA";
inline constexpr char ES3_CACHE_WEST_WORLD_VIP_INVESTOR_DATA[] = "ES3_CACHE_WEST_WORLD_VIP_INVESTOR_DATA";
inline constexpr char ES3_CACHE_WEST_WORLD_FESTIVAL_DATA[] = "ES3_CACHE_WEST_WORLD_FESTIVAL_DATA";

}  // namespace merrodale::CommonType
