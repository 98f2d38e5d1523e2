/*
 * Answers whether a menu entry deserves its red dot, by asking the current game state afresh on
 * each call. Nothing is stored or changed here, so the answers are only as recent as the last
 * check that asked. Each method stops at the first reason it finds, since one is enough for a dot.
 */
#include "progression/hud/menu_hints.h"

#include "commerce/shop/shop_data.h"
#include "commerce/shop/shop_so.h"
#include "factory/machines/machine_data_so.h"
#include "factory/machines/machine_so.h"
#include "factory/machines/machine_tables.h"
#include "factory/vehicles/vehicle_data.h"
#include "factory/vehicles/vehicle_so.h"
#include "infrastructure/common_type/product_ids.h"
#include "infrastructure/config/global_config_data_manager.h"
#include "infrastructure/global_data_manager.h"
#include "infrastructure/helpers/helper.h"
#include "progression/managers/manager_so.h"
#include "progression/tutorial/guide_data.h"

namespace merrodale {

bool MenuHints::ForManagers() const {
    using enum ManagerGroup;
    // The Super group counts only outside the west world; the other three count on both maps.
    return managerSo.CanLevelUpAny(Production) || managerSo.CanLevelUpAny(Driver) || managerSo.CanLevelUpAny(Sale) ||
           (!globalData.IsInWestWorld() && managerSo.CanLevelUpAny(Super));
}

bool MenuHints::ForMachines() const {
    const BaseAmount& coins = *globalData.StorageDataSo.CoinBalance;
    // A machine counts if it is not built yet, the coins cover its unlock price and CanBuild
    // agrees, in that order, so CanBuild is only asked about machines that can be paid for.
    for (const MACHINE_TYPE type : CommonType::MACHINE_TYPES) {
        if (!machineSo.IsBuilt(type) && coins.CanDecrAmount(config.GetMachineDataSo().At(type).UnlockPrice) &&
            machineSo.CanBuild(type).first)
            return true;
    }
    // Vehicles share this dot and are looked at only if no machine gave a reason. One counts when
    // NeedManager is false, its level is not full and the coins cover the next level.
    for (const auto& [type, state] : globalData.StorageDataSo.VehicleData->VehicleStates) {
        if (!state->NeedManager && !vehicleSo.IsLevelFull(type) &&
            coins.CanDecrAmount(vehicleSo.GetCurrentLevelUpCost(type)))
            return true;
    }
    return false;
}

bool MenuHints::ForShop() const {
    ShopData& shop = *globalData.StorageDataSo.ShopData;
    // The box counts only while fewer adverts were watched than the maximum: at the maximum itself
    // the dot no longer lights for it.
    const bool hasFreeBox = globalData.StorageDataSo.GuideData->CanGuideManager0 && shop.CanShowBoxAd() &&
                            shop.GetWatchBoxAdCount(clock.LocalNow()) < ShopSo::BOX_WATCH_AD_MAX_COUNT;
    // The free diamonds are ready once the countdown is at zero or below; at 1 they are not.
    return hasFreeBox ||
           shop.GetShopStateObjectByProductId(CommonType::REWARD_DIAMOND_ID_FREE)->CanPurchaseCountDown <= 0;
}

}  // namespace merrodale
