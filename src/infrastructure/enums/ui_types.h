#pragma once

#include "engine/core/named_enum.h"

namespace merrodale {

/// Every page. Its name is the key that the page is built by.
NAMED_ENUM(UI_TYPE, Notice, Menu, Plantation, Offline, Shop, ShopVip, ShopManager, ShopMarketingSpecialist, Setting,
           Machine, MachineLevelUp, Manager, ManagerLevelUp, TaskSystem, Order, MoneyUp, BoxReward, SpeedUp,
           WeedResearch, ManagerLevelUpExchange, RebuildFactory, VipInfo, FactoryManagerInfo, MarketExpertInfo,
           VipInvestor, DataCenter, ShoppingBus, FestivalStage, Festival, NoSleep, SpecialPackage, GameDoc,
           SpecialOffer, MaterialOffer, SmallTownOffline, SmallTownShop, SmallTownAdministrator, FestivalClips,
           SmallTownMoneyUp, SmallTownAdministratorLevelUp, SmallTownAdministratorLevelUpExchange, SmallTownPackage,
           SmallTownArchitecture, ShopManagerCardRefresh, SmallTownLevelUp, SmallTownMenu, ManagerInfoInShop,
           PassSystem, DiamondBuyWeedSeed, VavavoDodeInfo, SuperManagerLevelUp, WestWorldMenu, WestWorldMilestoneIntro,
           WestWorldMilestoneReward, PackageRewardGet, PackageBoxReward, WestWorldPackage, WestWorldBoxReward,
           WestWorldPackageCommon);

/// Whether a page hides the one beneath it or is laid over it.
NAMED_ENUM(UI_SHOW_TYPE, HIDE_SHOW, ADD_SHOW);

/// A tab or a scroll target inside a page.
NAMED_ENUM(UI_SUB_TYPE, NULL_, SHOP_BOX, MACHINE_TAB_VEHICLE_A, MACHINE_TAB_VEHICLE_B, MACHINE_TAB_VEHICLE_C,
           MACHINE_TAB_VEHICLE_D, MACHINE_TAB_VEHICLE_E, MACHINE_TAB_VEHICLE_F, MACHINE_TAB_VEHICLE_G,
           MACHINE_TAB_VEHICLE_H, MACHINE_TAB_VEHICLE_I, MACHINE_TAB_VEHICLE_J, MACHINE_TAB_MACHINE,
           MANAGER_TAB_PRODUCTION, MANAGER_TAB_SALE, PLANTATION_TAB_WORKER, SHOP_MONEY, SHOP_DIAMOND, SHOP_HIRE_CARD,
           SMALL_TOWN_SHOP_ADMINISTRATOR_BOX, MANAGER_TAB_SUPER, ORDER_CURRENT_ORDER);

}  // namespace merrodale
