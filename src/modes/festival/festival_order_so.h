#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/owner.h"
#include "infrastructure/channels/task_channel.h"
#include "infrastructure/enums/manager_types.h"
#include "modes/festival/festival_order_object.h"

namespace merrodale {

class Clock;
class EventLogManager;
class FestivalSo;
class GlobalConfigDataManager;
class GlobalDataManager;
class IncomeSo;
class ManagerSo;
class RewardSendSo;
struct FestivalData;
struct ManagerFestivalDataObject;

/// The orders of the finished festival site. Three are on offer; the player accepts one, builds it step by step from
/// the workshop's stock, and is paid in building cards, coins and town experience. The workshop's managers and the
/// blueprint's level shape each new offer.
class FestivalOrderSo : public Owner {
public:
    using Order = std::shared_ptr<FestivalContentOrderObject>;

    static constexpr int kOfferCount = 3;

    struct Links {
        GlobalDataManager& globalData;
        const GlobalConfigDataManager& config;
        FestivalSo& festivalSo;
        ManagerSo& managerSo;
        const IncomeSo& incomeSo;
        RewardSendSo& rewardSendSo;
        const EventLogManager& eventLog;
        const Clock& clock;
        Random& random;
        TaskIncrSE& taskIncrSE;
        Channel<>& festivalOrderUpdatedSE;
        Channel<>& balanceUpdatedSE;
    };

    struct Rewards {
        std::int64_t coinSeconds = 0;
        double buildCards = 0;
        int experience = 0;
    };

    FestivalOrderSo(Scheduler& scheduler, Links links);

    /// At each start of the factory: catches up with the clock, completes the offers of older saves, and records what
    /// has been unlocked.
    void Initialize();

    /// A kind's terms as the table gives them, and what the managers and its blueprint make of them today.
    FestivalOrderObject GetTemplate(FESTIVAL_ORDER_TYPE type) const;
    FestivalMaterials GetRequiredMaterials(const FestivalOrderObject& terms) const;
    std::int64_t GetRequiredBuildTime(const FestivalOrderObject& terms) const;
    Rewards GetRequiredRewards(const FestivalOrderObject& terms) const;

    /// The offers, drawn now if there are none. Empty until the site is finished.
    std::vector<Order> CreateFestivalContentOrderObjects();
    /// Drops the offers, unless one has been accepted.
    void RefreshFestivalContentOrderObjects();
    /// Drops the offers whatever their state. Nothing is refunded.
    void DiscardOrders();
    /// The accepted order or, once that is over, the last one that was seen since the game was launched.
    Order GetLatestAcceptFestivalContentOrderObject();

    void AcceptOrder(const Order& order);
    bool CanBuildOrder(const FestivalContentOrderObject& order) const;
    /// Pays for and starts as many stages as the stock covers; does nothing unless `CanBuildOrder`.
    void BuildOrder(FestivalContentOrderObject& order);
    void SpeedUpOrder(FestivalContentOrderObject& order, int seconds);
    void SpeedUpByAdvert(FestivalContentOrderObject& order);
    /// The Unix time from which an advert may shorten a build again.
    std::int64_t NextSkipTime() const;
    static double GetSkipPrice(const FestivalContentOrderObject& order);
    /// Ends the running step, for diamonds that have been paid.
    void SpeedUpByDiamonds(FestivalContentOrderObject& order);
    /// Pays a completed order and ends the round of offers.
    void SendRewardOrder(Order order);
    /// Whether there is something to accept, to build or to claim.
    bool CheckOrderTip() const;

    FestivalMaterials GetStock() const;
    FestivalMaterials GetCapacity() const;
    /// Sizes the workshop's three stocks by the level of its storekeeper.
    void ResetFestivalMaxCapacity();
    /// The inline icon of the best product that the factory makes.
    int GetWeedProductIconId() const;

    /// Lists the material offer for an hour, and says so, unless that has been done today.
    bool TryOpenMaterialOffer();
    bool CheckCouldShowPackage() const;

private:
    FestivalData& Data() const;
    Order AcceptedOrder() const;
    const ManagerFestivalDataObject& ManagerRow(MANAGER_TYPE manager) const;
    Order CreateFestivalContentOrderObjectByManager(const FestivalOrderObject& terms, int personId, bool isVip) const;
    void OnManagerLevelChanged(MANAGER_TYPE manager);
    void OpenTownBuilding(FESTIVAL_ORDER_TYPE type) const;

    Links links;
    Order LatestAcceptedFestivalContentOrderObject;
};

}  // namespace merrodale
