/*
 * Holds two constant lists of page types, which PageStack searches by value. One decides whether a
 * page's node outlives its time on the stack, the other which layer the page is created under. The
 * lists are independent: Offline is in both, Setting only in the first and Shop only in the
 * second.
 */
#pragma once

#include <array>

#include "infrastructure/enums/ui_types.h"

namespace merrodale::CommonType {

/// The pages that are destroyed when they close. The others stay, hidden, for the next request.
inline constexpr auto COULD_DESTORY_UI = [] {
    using enum UI_TYPE;
    // ReleaseUI destroys a listed page's node and erases its map entry, so the next request loads
    // it anew and nothing kept in its components survives. A page left out opens again without a
    // load, with its components as they were.
    return std::array{Plantation,
                      Offline,
                      ManagerLevelUp,
                      TaskSystem,
                      ManagerLevelUpExchange,
                      RebuildFactory,
                      VipInfo,
                      FactoryManagerInfo,
                      MarketExpertInfo,
                      VipInvestor,
                      DataCenter,
                      ShoppingBus,
                      NoSleep,
                      SpecialPackage,
                      GameDoc,
                      SpecialOffer,
                      MaterialOffer,
                      FestivalClips,
                      DiamondBuyWeedSeed,
                      VavavoDodeInfo,
                      SuperManagerLevelUp,
                      MoneyUp,
                      WeedResearch,
                      BoxReward,
                      Setting,
                      SpeedUp,
                      ManagerInfoInShop,
                      SmallTownOffline,
                      SmallTownPackage,
                      ShopManagerCardRefresh,
                      PackageRewardGet,
                      WestWorldMilestoneReward,
                      WestWorldPackage,
                      WestWorldBoxReward,
                      WestWorldPackageCommon};
}();

/// The pages of the high layer.
inline constexpr auto HEIGHT_UI = [] {
    using enum UI_TYPE;
    // Read when a page is loaded: a listed one goes under the last parent, any other under the
    // first. The array's length follows from its entries.
    return std::array{Offline,
                      Shop,
                      BoxReward,
                      VipInfo,
                      FactoryManagerInfo,
                      MarketExpertInfo,
                      SmallTownOffline,
                      SmallTownShop,
                      SmallTownPackage,
                      ShopManagerCardRefresh,
                      ManagerInfoInShop,
                      WestWorldMilestoneReward,
                      PackageRewardGet,
                      PackageBoxReward,
                      WestWorldPackage,
                      WestWorldBoxReward,
                      WestWorldPackageCommon};
}();

}  // namespace merrodale::CommonType
