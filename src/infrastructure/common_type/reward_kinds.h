/*
 * Holds the strings that reward rows are matched by, so a constant and the table's text must agree
 * letter for letter.
 */
#pragma once

namespace merrodale::CommonType {

/// The vocabulary of the reward table: its RewardType and RewardIncrType columns, and two ids that rules know by name.
inline constexpr char REWARD_DIAMOND[] = "diamond";
inline constexpr char REWARD_COIN[] = "coin";
inline constexpr char REWARD_AD_TICKET[] = "ad_ticket";
inline constexpr char REWARD_HIRE_CARD[] = "hire_card";
inline constexpr char REWARD_BUILD_CARD[] = "build_card";
inline constexpr char REWARD_BOX[] = "box";
inline constexpr char REWARD_PRODUCTION_MANAGER[] = "production_manager";
inline constexpr char REWARD_SALE_MANAGER[] = "sale_manager";
inline constexpr char REWARD_SUPER_MANAGER[] = "super_manager";
inline constexpr char REWARD_CARNIVAL_MANAGER[] = "carnival_manager";
inline constexpr char REWARD_EXPERIENCE[] = "experience";
// A kind of its own. Compare whole strings, because a search for this word would also match the
// four longer manager kinds above.
inline constexpr char REWARD_MANAGER[] = "manager";
inline constexpr char REWARD_CLIPS[] = "clips";
inline constexpr char REWARD_ADMINISTRATOR[] = "administrator";
inline constexpr char REWARD_CAKE[] = "cake";
inline constexpr char REWARD_WINE[] = "wine";
// Begins with the text of REWARD_COIN, so a prefix test would confuse the two; experience_time and
// REWARD_EXPERIENCE are alike in this.
inline constexpr char REWARD_INCR_TYPE_COIN_TIME[] = "coin_time";
inline constexpr char REWARD_INCR_TYPE_EXPRENICE_TIME[] = "experience_time";
inline constexpr char REWARD_ID_SPECIAL_PACKAGE[] = "special_package";
// One of the two ids, as is special_package, and not a kind of reward.
inline constexpr char REWARD_PASS_MAX[] = "pass_reward_high_max";

}  // namespace merrodale::CommonType
