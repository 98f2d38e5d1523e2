/*
 * Takes payment for catalogue rows, grants what they sell, and keeps the rules for free boxes, the
 * manager offer and the VIP chest. OnBuyProduct has two paths: diamond, experience and free rows
 * are settled without waiting, while money rows wait for the store in BuyInStore. awaitedInStore
 * ties such a waiting purchase to its grant in OnSendRewardByProductId. Balances, counts and
 * timestamps live in the shared storage object, so they must be changed before or within the frame
 * whose save is to hold them.
 */
#include "commerce/shop/shop_so.h"

#include <algorithm>

#include "commerce/purchases/iap_so.h"
#include "commerce/rewards/reward_send_so.h"
#include "commerce/shop/shop_data.h"
#include "commerce/shop/shop_data_so.h"
#include "engine/content/text_table.h"
#include "engine/scene/engine.h"
#include "infrastructure/analytics/event_log_manager.h"
#include "infrastructure/common_type/product_ids.h"
#include "infrastructure/common_type/tuning.h"
#include "infrastructure/config/global_config_data_manager.h"
#include "infrastructure/debug_build.h"
#include "infrastructure/global_data_manager.h"
#include "infrastructure/helpers/helper.h"
#include "infrastructure/helpers/lists.h"
#include "infrastructure/save/game_data.h"
#include "progression/managers/manager_data.h"
#include "progression/managers/manager_so.h"
#include "progression/pass/pass_system_manager.h"

namespace merrodale {

using namespace CommonType;
using Cost = SHOP_PRODUCT_COST_TYPE;

ShopSo::ShopSo(Engine& engine, GlobalDataManager& globalData, const GlobalConfigDataManager& config, IAPSo& iapSo,
               RewardSendSo& rewardSendSo, const ManagerSo& managerSo, PassSystemManager& pass,
               EventLogManager& eventLog, const DebugBuild& debugBuild, Raised channels)
    : Owner(engine.GetScheduler()),
      engine(engine),
      clock(engine.GetClock()),
      globalData(globalData),
      config(config),
      iapSo(iapSo),
      rewardSendSo(rewardSendSo),
      managerSo(managerSo),
      pass(pass),
      eventLog(eventLog),
      debugBuild(debugBuild),
      channels(channels) {}

ShopData& ShopSo::Data() const {
    return *globalData.StorageDataSo.ShopData;
}

std::string ShopSo::Today() const {
    return ToIntervalDateString(clock.LocalNow());
}

Task<bool> ShopSo::OnBuyProduct(const std::string& productId) {
    const ShopObject* row = config.GetShopDataSo().Find(productId);
    if (!row) throw std::invalid_argument("the shop does not sell " + productId);
    return OnBuyProduct(*row);
}

Task<bool> ShopSo::OnBuyProduct(const ShopObject& shopObject) {
    const std::string productId = shopObject.ProductId;
    // Money rows leave here, before TryPay, which would accept them without charging anything.
    if (shopObject.ProductCostType == Cost::MONEY) {
        auto purchase = BuyInStore(productId);
        co_return co_await purchase;
    }

    if (!TryPay(shopObject)) {
        channels.toastSE.Raise(engine.Texts().Translate(
            shopObject.ProductCostType == Cost::DIAMOND ? "toast_tip_1" : "toast_tip_experience"));
        LogPurchase(productId, false);
        co_return false;
    }
    // No co_await lies between the payment and BuyProductSuccess, so the price, the goods and the
    // new wait are all in place by the time the frame ends and the save is made.
    globalData.StorageDataSo.SaveByTheFrameEnd();
    OnSendRewardByProductId(productId);
    Data().GetShopStateObjectByProductId(productId)->BuyProductSuccess(clock.Now(),
                                                                       shopObject.GetPurchaseDuration(debugBuild.isOn));
    channels.shopBuySuccessSE.Raise(productId);
    LogPurchase(productId, true);
    co_return true;
}

// The store's listener grants the purchase, and asks for its save, before it answers; so only a refusal is saved here.
Task<bool> ShopSo::BuyInStore(std::string productId) {
    // The store refuses a second purchase while one is under way.
    const bool isAlone = awaitedInStore.empty();
    // Only the first of two overlapping calls sets and clears the id. Otherwise a second tap would
    // wipe it, and the first purchase would no longer be recognised when its goods are granted.
    if (isAlone) awaitedInStore = productId;
    auto purchase = iapSo.BuyProduct(productId);
    const bool isPaid = co_await purchase;
    // A successful grant may have cleared this already; after a refusal it has to happen here, or
    // the next purchase would not count as alone.
    if (isAlone) awaitedInStore.clear();
    LogPurchase(productId, isPaid);
    if (!isPaid) globalData.StorageDataSo.SaveByTheFrameEnd();
    if (isPaid) channels.shopBuySuccessSE.Raise(productId);
    co_return isPaid;
}

bool ShopSo::CanPay(const ShopObject& shopObject) const {
    switch (shopObject.ProductCostType) {
        case Cost::DIAMOND: return globalData.StorageDataSo.DiamondBalance->CanDecrAmount(shopObject.ProductCostAmount);
        case Cost::EXPERIENCE:
            return globalData.StorageDataSo.SmallTownBalance->CanDecrAmount(shopObject.ProductCostAmount);
        // Money is settled by the store and TIME costs nothing, so neither can be short here.
        default: return true;
    }
}

bool ShopSo::TryPay(const ShopObject& shopObject) {
    if (!CanPay(shopObject)) return false;
    if (shopObject.ProductCostType == Cost::EXPERIENCE) {
        globalData.StorageDataSo.SmallTownBalance->DecrAmount(shopObject.ProductCostAmount);
    } else if (shopObject.ProductCostType == Cost::DIAMOND) {
        if (globalData.IsInWestWorld()) {
            if (shopObject.ProductId == REWARD_BOX_ID_PREMIUM) eventLog.EventLog("westworld_PremiumBox_diamondBuy");
            if (shopObject.ProductId == REWARD_BOX_ID_SUPER) eventLog.EventLog("westworld_SaleBox_diamondBuy");
        }
        // The result can be ignored, because CanPay has just found the balance sufficient.
        globalData.TryDecrDiamondAmount(shopObject.ProductCostAmount);
    }
    return true;
}

void ShopSo::LogPurchase(const std::string& productId, bool isSuccess) const {
    eventLog.EventLog("purchase", {{"productId", productId}, {"success", isSuccess ? 1 : 0}});
}

void ShopSo::OnSendRewardByProductId(const std::string& productId) {
    StorageDataSo& storage = globalData.StorageDataSo;
    const ShopObject* row = config.GetShopDataSo().Find(productId);
    // The row may be null, since ids that the shop does not list can be granted too; they then
    // skip just this flag.
    if (row && row->ProductCostType == Cost::MONEY) storage.AdState.consumeMoney = true;

    if (productId == PRODUCT_ID_FACTORY_MANAGER) storage.GameData->IsFactoryManagerPurchased = true;
    if (productId == PRODUCT_ID_MARKET_EXPERT) storage.GameData->IsMarketExpertPurchased = true;
    if (productId == PRODUCT_ID_VIP) storage.GameData->IsVip = true;
    if (productId == PRODUCT_ID_SMALL_TOWN_PACKAGE) Data().isBuySmallTownPackage = true;
    if (productId == PRODUCT_ID_HEIGHT_PASS) pass.PurchaseVavavoDode();
    // Counted with the goods, and so saved with them; a delivery from an earlier run, or a restore, is not counted.
    if (!awaitedInStore.empty() && awaitedInStore == productId) {
        awaitedInStore.clear();
        globalData.IncrPassTask("cost_money");
    }
    rewardSendSo.OnSendReward(productId);
    // Raised last, so that listeners find the flags set and the reward sent.
    productGranted.Raise(productId);
}

std::int64_t ShopSo::GetCountDown(const ShopObject& shopObject) const {
    return Data().GetShopStateObjectByProductId(shopObject.ProductId)->CanPurchaseCountDown;
}

std::int64_t ShopSo::BOX_AD_DURATION() const {
    return BoxAdDuration(debugBuild.isOn);
}

int ShopSo::GetWatchBoxAdCount() const {
    return Data().GetWatchBoxAdCount(clock.LocalNow());
}

std::int64_t ShopSo::GetBoxAdCountDown() const {
    return Data().BoxAdCountDown;
}

bool ShopSo::CanWatchBoxAd() const {
    // Both limits must allow it: the wait since the last advert and the number already watched.
    return Data().CanShowBoxAd() && GetWatchBoxAdCount() < BOX_WATCH_AD_MAX_COUNT;
}

// Does not ask CanWatchBoxAd itself, so the caller must. The count and the wait are written before
// the purchase, whose save then includes them. BoxAdCountDown is set along with the end time, so
// that the full wait can be read at once.
void ShopSo::TakeFreeBox(const ShopObject& box) {
    Data().IncrWatchBoxAd();
    Data().WatchBoxAdCountDownEndTimestamp = clock.Now() + BOX_AD_DURATION();
    Data().BoxAdCountDown = BOX_AD_DURATION();
    OnBuyProduct(box);
}

void ShopSo::GetRandomManager(int maxCount, bool isForce) {
    // A wait of exactly 0 does not roll yet. With no eligible manager the offer stays empty, so
    // each later call tries again.
    if (isForce || GetManagerRefreshCountDown() < 0 || GetOfferedManagers().empty()) RandomManager(maxCount);
}

void ShopSo::RandomManager(int maxCount) {
    std::vector<MANAGER_TYPE> eligible;
    for (const auto& [type, manager] : globalData.StorageDataSo.ManagerData->ManagerStates) {
        if (GroupOf(type) != ManagerGroup::Super && managerSo.CheckIsUnlock(type).isUnlocked && !manager->IsFullLevel())
            eligible.push_back(type);
    }
    std::vector<MANAGER_TYPE> offer = RandomSort(eligible, engine.GetRandom());
    // Cuts the shuffled list and never pads it: for a maxCount of 3, five eligible managers leave
    // three and two leave two.
    if (std::ssize(offer) > maxCount) offer.resize(maxCount);

    // Forgetting the cards bought gives each manager in the new offer its full number again, even
    // one that was offered before.
    Data().BuyManagerTypes.clear();
    Data().RandomManagerTypes = offer;
    Data().LastRefreshManagerTimestamps = clock.Now();
}

const std::vector<MANAGER_TYPE>& ShopSo::GetOfferedManagers() const {
    return Data().RandomManagerTypes;
}

// A clock set back before the last roll leaves no more than the whole wait.
std::int64_t ShopSo::GetManagerRefreshCountDown() const {
    // With a wait of 100 and a roll at 50, a clock at 80 gives 50 + 100 - 80 = 70; set back to 20,
    // it gives 20 + 100 - 20 = 100.
    return std::min(Data().LastRefreshManagerTimestamps, clock.Now()) + REFRESH_MANAGER - clock.Now();
}

int ShopSo::GetManagerCardsLeft(MANAGER_TYPE manager) const {
    return kCardsPerOfferedManager - static_cast<int>(std::ranges::count(Data().BuyManagerTypes, manager));
}

bool ShopSo::CanBuyManagerCard(MANAGER_TYPE manager) const {
    return GetManagerCardsLeft(manager) > 0 && !managerSo.IsMaxLevel(manager);
}

bool ShopSo::BuyManagerCard(const ShopObject& slot, MANAGER_TYPE manager) {
    // The slot's row names no manager, so the choice is stored before the purchase grants the
    // goods.
    globalData.StorageDataSo.ManagerData->currentBuyManagerType = manager;
    // Reads the result without awaiting it, so the slot must not cost money: a store purchase
    // could still be waiting here.
    return OnBuyProduct(slot).GetResult();
}

bool ShopSo::HasOpenedVipChestToday() const {
    return !StartsAfreshOn(clock.LocalNow(), globalData.StorageDataSo.GameData->VipOpenChestDateString);
}

void ShopSo::OpenVipChest() {
    GameData& game = *globalData.StorageDataSo.GameData;
    // Does nothing for a player without VIP or on a second call the same day; the date is written
    // before the reward is sent.
    if (!game.IsVip || HasOpenedVipChestToday()) return;
    game.VipOpenChestDateString = Today();
    rewardSendSo.OnSendReward(REWARD_BOX_ID_PREMIUM);
}

}  // namespace merrodale
