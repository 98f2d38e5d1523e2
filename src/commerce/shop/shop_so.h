#pragma once

#include <cstdint>
#include <string>

#include "infrastructure/channels/purchase_channels.h"
#include "infrastructure/enums/manager_types.h"

namespace merrodale {

class Clock;
class Engine;
class EventLogManager;
class GlobalConfigDataManager;
class GlobalDataManager;
class IAPSo;
class ManagerSo;
class PassSystemManager;
class RewardSendSo;
struct DebugBuild;
struct ShopData;
struct ShopObject;

/// The shop's rules. Every purchase, whatever it costs, goes through `OnBuyProduct`, which belongs to this object and
/// so finishes whatever becomes of the page that asked for it.
class ShopSo : public Owner {
public:
    static constexpr int BOX_WATCH_AD_MAX_COUNT = 8;  // a day
    static constexpr int kCardsPerOfferedManager = 3;
    /// The rest between two of the free box's adverts.
    static std::int64_t BoxAdDuration(bool isDebugBuild) { return isDebugBuild ? 10 : 600; }

    struct Raised {
        Channel<std::string>& toastSE;
        ShopBuySuccessSE& shopBuySuccessSE;
    };

    ShopSo(Engine& engine, GlobalDataManager& globalData, const GlobalConfigDataManager& config, IAPSo& iapSo,
           RewardSendSo& rewardSendSo, const ManagerSo& managerSo, PassSystemManager& pass, EventLogManager& eventLog,
           const DebugBuild& debugBuild, Raised channels);

    /// Takes the price and grants the goods, or tells the player why not. Only a store purchase has to wait. A free
    /// row is granted whatever its cool-down: the caller decides when to offer one. `shopObject` is a catalogue row.
    Task<bool> OnBuyProduct(const ShopObject& shopObject);
    /// Throws for an id that is not in the catalogue.
    Task<bool> OnBuyProduct(const std::string& productId);
    bool CanPay(const ShopObject& shopObject) const;

    /// Grants a product that has been paid for.
    void OnSendRewardByProductId(const std::string& productId);
    /// Raised with the id as part of that, also for a purchase that the store delivers in a later run. Whatever else a
    /// product gives belongs here rather than after `OnBuyProduct`, whose caller may be long gone.
    Channel<std::string> productGranted;

    /// The seconds until a free row may be taken again, as of the last tick.
    std::int64_t GetCountDown(const ShopObject& shopObject) const;

    // The free box, which costs an advert.

    int GetWatchBoxAdCount() const;
    std::int64_t GetBoxAdCountDown() const;
    bool CanWatchBoxAd() const;
    /// Counts the advert, starts the wait for the next, and grants the box.
    void TakeFreeBox(const ShopObject& box);

    // The manager cards on offer for small-town coins.

    /// Rolls a new offer if there is none or its time is up.
    void GetRandomManager(int maxCount, bool isForce = false);
    void RandomManager(int maxCount);
    const std::vector<MANAGER_TYPE>& GetOfferedManagers() const;
    std::int64_t GetManagerRefreshCountDown() const;
    int GetManagerCardsLeft(MANAGER_TYPE manager) const;
    bool CanBuyManagerCard(MANAGER_TYPE manager) const;
    bool BuyManagerCard(const ShopObject& slot, MANAGER_TYPE manager);

    // The VIP's daily box.

    bool HasOpenedVipChestToday() const;
    /// Does nothing unless the player is a VIP with today's box still to open.
    void OpenVipChest();

private:
    ShopData& Data() const;
    std::string Today() const;
    std::int64_t BOX_AD_DURATION() const;
    Task<bool> BuyInStore(std::string productId);
    bool TryPay(const ShopObject& shopObject);
    void LogPurchase(const std::string& productId, bool isSuccess) const;

    Engine& engine;
    const Clock& clock;
    GlobalDataManager& globalData;
    const GlobalConfigDataManager& config;
    IAPSo& iapSo;
    RewardSendSo& rewardSendSo;
    const ManagerSo& managerSo;
    PassSystemManager& pass;
    EventLogManager& eventLog;
    const DebugBuild& debugBuild;
    Raised channels;
    std::string awaitedInStore;  // the product of the store purchase under way
};

}  // namespace merrodale
