#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "commerce/purchases/store.h"
#include "engine/scene/component.h"
#include "infrastructure/channels/purchase_channels.h"

namespace merrodale {

class EventLogManager;
class FeishuManager;
class IAPSo;
class InterstitialVideoManager;
class RewardSendSo;
class ShopSo;
class StorageDataSo;

/// Talks to the store, one purchase at a time. What was paid for is never lost: a delivery waits until the game can
/// take it, and is confirmed only once its goods are in the save file. Until then the store delivers it again at each
/// launch.
class IAPManager : public Component {
public:
    struct Links {
        Store& store;
        const ShopDataSo& catalogue;
        IAPSo& iapSo;
        ShopSo& shopSo;
        RewardSendSo& rewardSendSo;
        StorageDataSo& storage;
        InterstitialVideoManager& interstitials;
        const EventLogManager& eventLog;
        const FeishuManager& feishu;
        Channel<std::string>& toastSo;
        Channel<>& iapInitializedSE;
        /// Whether a grant could open its page and be saved right now.
        std::function<bool()> canDeliver;
    };

    explicit IAPManager(Links links) : links(std::move(links)) {}

    void OnUpdate(float deltaTime) override;

    void PurchaseProduct(const TscStringSEArg& request);
    void RestorePurchases(const RestoreProductSEArg& request);

    /// Covers the screen while a purchase is in flight.
    Node* loading = nullptr;

private:
    void Initialize();
    void OnInitialized();
    void OnPurchaseFailed(const std::string& productId, const std::string& reason);
    void ProcessPurchase(const StorePurchase& purchase);
    void OnPackageGranted(const std::string& rewardId);
    void SaveAndConfirm(const StorePurchase& purchase);
    void Guarded(const std::function<void()>& step) const;
    void AnswerRequest(const std::string& productId, bool isPaid);

    Links links;
    bool hasAskedStore = false;
    bool IsInitialized = false;
    std::optional<TscStringSEArg> purchaseTask;

    // A paid purchase passes through these in turn.
    std::vector<StorePurchase> undelivered;
    std::optional<StorePurchase> packageOnItsPage;
    std::vector<StorePurchase> unsaved;
};

}  // namespace merrodale
