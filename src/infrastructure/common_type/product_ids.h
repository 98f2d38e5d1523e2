/*
 * Gives names to the store ids of boxes, packages and offers, so that rules need not repeat the
 * strings. WestWorldPackageIDPairs is indexed by the value of WestWorldPackageID, so the two lists
 * must keep the same order. The constants are character arrays: compare their text through
 * std::string or std::string_view, since == between two of them compares addresses.
 */
#pragma once

#include <array>

#include "engine/core/named_enum.h"

namespace merrodale {

/// The four packages sold in Daru Direv.
NAMED_ENUM(WestWorldPackageID, PRODUCT_ID_WEST_WORLD_PACKAGE, PRODUCT_ID_WEST_WORLD_PACKAGE_TWO,
           PRODUCT_ID_WEST_WORLD_PACKAGE_THREE, PRODUCT_ID_WEST_WORLD_PACKAGE_FOUR);

namespace CommonType {

/// The boxes and store products that rules know by name.
inline constexpr char REWARD_BOX_ID_NORMAL[] = "com.tarnwick.box.0";
// Also an entry of WEST_WORLD_SHOP_BOX, as are the normal and super boxes, so a change here
// reaches that list too.
inline constexpr char REWARD_BOX_ID_PREMIUM[] = "com.tarnwick.box.100";
inline constexpr char REWARD_BOX_ID_SUPER[] = "com.tarnwick.box.300";
inline constexpr char REWARD_BOX_ID_CARNIVAL[] = "com.tarnwick.box.150";
inline constexpr char REWARD_BOX_ID_SUPER_BOX[] = "com.tarnwick.box.superhero";
inline constexpr char REWARD_DIAMOND_ID_FREE[] = "com.tarnwick.diamond.0";
// Not the same product as REWARD_BOX_ID_SMALL_TOWN_ADMINISTRATOR, which has another prefix and
// number. The two blueprint ids differ in the same way.
inline constexpr char REWARD_BOX_ID_ADMINISTRATOR[] = "com.tarnwick.smalltown.box.200";
inline constexpr char REWARD_BOX_ID_BLUEPRINT[] = "com.tarnwick.smalltown.box.150";
inline constexpr char REWARD_BOX_ID_SMALL_TOWN_SUPER[] = "com.smalltown.box.3500";
inline constexpr char REWARD_BOX_ID_SMALL_TOWN_ADMINISTRATOR[] = "com.smalltown.box.2000";
inline constexpr char REWARD_BOX_ID_SMALL_TOWN_BLUEPRINT[] = "com.smalltown.box.1500";
inline constexpr char PRODUCT_ID_VIP[] = "com.vip.19.99";
inline constexpr char PRODUCT_ID_FACTORY_MANAGER[] = "com.factorymanager.9.99";
inline constexpr char PRODUCT_ID_MARKET_EXPERT[] = "com.marketexpert.4.99";
inline constexpr char PRODUCT_ID_SPECIAL_OFFER[] = "com.specialoffer.4.99";
inline constexpr char PRODUCT_ID_MATERIAL_OFFER[] = "com.materialoffer.6.99";
inline constexpr char PRODUCT_ID_SMALL_TOWN_PACKAGE[] = "com.smalltown.package";
// The string shares no word with the constant's name, so search for the constant to find its uses.
inline constexpr char PRODUCT_ID_HEIGHT_PASS[] = "com.vavavodode.9.99";
// Stands outside WestWorldPackageIDPairs, so a loop over the packages does not meet it.
inline constexpr char PRODUCT_ID_WEST_WORLD_HIRE_CARD[] = "com.westworldhirecard.4.99";

/// The product id of each WestWorldPackageID, by its value.
inline constexpr std::array<const char*, 4> WestWorldPackageIDPairs = {
    "com.westworldpackage.2.99", "com.westworldpackage.two.2.99", "com.westworldpackage.three.2.99",
    "com.westworldpackage.four.2.99"};

/// The boxes sold in Daru Direv's shop.
inline constexpr std::array<const char*, 3> WEST_WORLD_SHOP_BOX = {REWARD_BOX_ID_NORMAL, REWARD_BOX_ID_PREMIUM,
                                                                   REWARD_BOX_ID_SUPER};

}  // namespace CommonType
}  // namespace merrodale
