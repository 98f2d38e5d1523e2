/*
 * Carries each purchase from the player's request to the store's confirmation. Deliveries queue in
 * undelivered, and OnUpdate grants at most one a frame when the game can take it. An ordinary
 * product is then put in unsaved, and a west world package waits in packageOnItsPage until its
 * page reports the grant. The next save confirms everything in unsaved. The player's own request
 * travels apart from this in purchaseTask and is answered by AnswerRequest.
 */
#include "commerce/purchases/iap_manager.h"

#include <algorithm>

#include "commerce/adverts/interstitial_video_manager.h"
#include "commerce/purchases/iap_so.h"
#include "commerce/rewards/reward_send_so.h"
#include "commerce/shop/shop_so.h"
#include "engine/scene/node.h"
#include "infrastructure/analytics/event_log_manager.h"
#include "infrastructure/reports/feishu_manager.h"
#include "infrastructure/save/storage_data_so.h"

namespace merrodale {

void IAPManager::OnUpdate(float) {
    // The store's first answer reads and writes the saved advert state.
    if (links.storage.isInit && !std::exchange(hasAskedStore, true)) Initialize();
    if (undelivered.empty() || !links.canDeliver()) return;

    // Only one west world package can be on its page, so a second one waits while other products
    // overtake it: from a queue of a package and then a VIP purchase, the VIP purchase is taken.
    const auto next = std::ranges::find_if(undelivered, [this](const StorePurchase& purchase) {
        return !packageOnItsPage || !RewardSendSo::GetIfWestWorldPackage(purchase.productId);
    });
    if (next == undelivered.end()) return;
    // Copied out, because erase would destroy the element that next points to.
    const StorePurchase purchase = *next;
    undelivered.erase(next);
    ProcessPurchase(purchase);
}

void IAPManager::Initialize() {
    Store& store = links.store;
    // The subscriptions come before store.Initialize, so that no answer or delivery can arrive
    // unheard.
    store.initialized.Subscribe(*this, [this] { OnInitialized(); });
    store.delivered.Subscribe(*this, [this](const StorePurchase& purchase) { undelivered.push_back(purchase); });
    store.failed.Subscribe(*this,
                           [this](const std::string& id, const std::string& reason) { OnPurchaseFailed(id, reason); });
    links.rewardSendSo.packageGranted.Subscribe(*this, [this](const std::string& id) { OnPackageGranted(id); });
    links.storage.saved.Subscribe(*this, [this] {
        // The list is emptied before the loop, so a purchase added during a Confirm waits for the
        // next save and does not disturb the iteration.
        for (const StorePurchase& purchase : std::exchange(unsaved, {})) {
            links.store.Confirm(purchase);
        }
    });

    std::vector<StoreProduct> products;
    for (const ShopObject& row : links.catalogue.ShopObjects) {
        if (row.ProductCostType != SHOP_PRODUCT_COST_TYPE::MONEY) continue;
        products.push_back({row.ProductId, row.ProductConsumableType, Translate(ProductTitleKey(row.ProductId))});
    }
    store.Initialize(std::move(products));
}

void IAPManager::OnInitialized() {
    IsInitialized = true;
    // The products are set before the event is raised, so its listeners can already look up
    // prices.
    links.iapSo.SetProducts(links.store);
    links.interstitials.SetStoreController(links.store);
    links.iapInitializedSE.Raise();
}

void IAPManager::PurchaseProduct(const TscStringSEArg& request) {
    if (!IsInitialized) links.toastSo.Raise(Translate("setting_tip_4"));
    // Until the store is ready this is null, so an early request is answered with false below.
    // Each refused request must be completed too, since its sender is waiting on it.
    const StoreProduct* product = links.iapSo.GetProduct(request.Value);
    if (purchaseTask || !product || !product->availableToPurchase) {
        request.Tsc.Complete(false);
        return;
    }
    // Kept before the store is asked, so that even an immediate answer finds its request.
    purchaseTask = request;
    loading->SetActive(true);
    Guarded([&] {
        links.eventLog.PurchaseStartTran(product->id, product->localizedTitle, product->localizedPrice,
                                         product->isoCurrencyCode);
    });
    links.store.InitiatePurchase(product->id);
}

void IAPManager::OnPurchaseFailed(const std::string& productId, const std::string& reason) {
    Guarded([&] { links.eventLog.EventLog("iap_failed", {{"product_id", productId}, {"reason", reason}}); });
    AnswerRequest(productId, false);
}

void IAPManager::ProcessPurchase(const StorePurchase& purchase) {
    const std::string& id = purchase.productId;
    // The logging is guarded by itself, so a failure there cannot keep the player from the goods.
    Guarded([&] {
        if (const StoreProduct* product = links.store.Find(id)) {
            links.eventLog.PurchaseCompleteTran(id, product->localizedTitle, product->localizedPrice,
                                                product->isoCurrencyCode);
        }
        links.eventLog.EventLog("iap_success", {{"product_id", id}});
    });

    const bool isGrantedByPage = RewardSendSo::GetIfWestWorldPackage(id);
    // Set before the reward is sent, because OnPackageGranted ignores a report for which no
    // package is recorded.
    if (isGrantedByPage) packageOnItsPage = purchase;
    Guarded([&] { links.shopSo.OnSendRewardByProductId(id); });
    if (!isGrantedByPage) SaveAndConfirm(purchase);
    AnswerRequest(id, true);
}

void IAPManager::OnPackageGranted(const std::string& rewardId) {
    // Taking the purchase out also frees the place, which lets OnUpdate deliver the next west
    // world package.
    if (packageOnItsPage && packageOnItsPage->productId == rewardId)
        SaveAndConfirm(*std::exchange(packageOnItsPage, {}));
}

// Asked for once the purchase is granted whole: the first save that reaches the disk after it, the one at the end of
// the frame, holds all of it, and only then is the store told.
void IAPManager::SaveAndConfirm(const StorePurchase& purchase) {
    unsaved.push_back(purchase);
    links.storage.SaveByTheFrameEnd();
}

// A step that throws is reported and logged, and the caller goes on with its next step.
void IAPManager::Guarded(const std::function<void()>& step) const {
    try {
        step();
    } catch (const std::exception& error) {
        links.feishu.SendFeishuExceptionMessage(Format("ProcessPurchase Error:{0}", error.what()));
        LogWarning("A step of a purchase failed: {}", error.what());
    }
}

void IAPManager::AnswerRequest(const std::string& productId, bool isPaid) {
    // The store also speaks of purchases from earlier runs, which say nothing about the one in flight.
    if (!purchaseTask || purchaseTask->Value != productId) return;
    loading->SetActive(false);
    // The request is cleared before it is completed, so that whoever was waiting can start another
    // purchase straight away.
    std::exchange(purchaseTask, {})->Tsc.Complete(isPaid);
}

void IAPManager::RestorePurchases(const RestoreProductSEArg& request) {
    if (!IsInitialized) {
        links.toastSo.Raise(Translate("setting_tip_5"));
        return;
    }
    links.store.RestoreTransactions([self = Handle(this), request](bool isRestored) {
        if (!self) return;
        // Grants only the requested products that have a receipt. The save and the callback follow
        // even when the restore failed, so that the sender hears of it.
        for (const std::string& id : request.ProductIDs) {
            const StoreProduct* product = self->links.store.Find(id);
            if (isRestored && product && product->hasReceipt) self->links.shopSo.OnSendRewardByProductId(id);
        }
        self->links.storage.SaveByTheFrameEnd();
        if (request.OnCompleted) request.OnCompleted(isRestored);
    });
}

}  // namespace merrodale
