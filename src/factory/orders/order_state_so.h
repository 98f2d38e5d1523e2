#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "infrastructure/channels/factory_channels.h"
#include "infrastructure/channels/task_channel.h"

namespace merrodale {

class Clock;
class GlobalDataManager;
class GuideSo;
class OrderGenerator;
class RewardSendSo;
class StorageDataSo;
struct BigOrderObject;
struct OrderData;
struct OrderObject;

/// The state machines of the normal order and of the festival's big order. Only one of the two is worked at a time: the
/// other waits in QUEUE_WAIT. Every change of state is raised at once, and a listener may change the state again before
/// the operation returns. Apart from the claim, an operation trusts its caller to use it in the state that offers it.
class OrderStateSo {
public:
    struct Signals {
        OrderStateChangeSE& normalOrderStateChangeSE;
        OrderStateChangeSE& bigOrderStateChangeSE;
        Channel<int>& orderRefuseSE;
        TaskIncrSE& taskIncrSE;
        TaskIncrSE& passTaskIncrSE;
        Channel<>& balanceUpdatedSE;
    };

    static constexpr int BaseWaitingSecond = 120;

    OrderStateSo(StorageDataSo& storage, GlobalDataManager& globalData, const Clock& clock, OrderGenerator& generator,
                 RewardSendSo& rewardSendSo, GuideSo& guideSo, Signals signals);

    /// The wait between orders, for both kinds.
    int WaitingSecond() const;

    /// The normal order, from the wait to the claim.
    void CheckCouldBeginNewNormalOrder();
    /// The seconds left of the wait. Makes the offers when it is over.
    std::int64_t GetWaitingNewNormalOrderTime();
    /// The price of skipping the wait, as GetWaitingNewNormalOrderTime last saw it.
    int GetDiamondCount() const;
    /// Skips the wait; the caller has taken the price.
    void WatchADOrDiamondGetOrder();
    const std::vector<std::shared_ptr<OrderObject>>& GetCurrentOrders() const;
    /// Null when no offer is accepted.
    std::shared_ptr<OrderObject> GetCurrentOrder() const;
    void AgreeOneOrder(int index);
    void RefuseAllOrder();
    /// Counts what has been delivered into OrderProcess, and completes a full order.
    void GetCurrentSlider();
    void CancelNormalOrder();
    /// Does nothing unless the order is COMPLETE.
    void NormalOrderGetReward();

    /// The big order, likewise.
    void CheckCouldBeginNewBigOrder();
    std::int64_t GetWaitingBigOrderTime();
    std::shared_ptr<BigOrderObject> GetCurrentBigOrder() const;
    int GetBigOrderWeedType() const;
    void AgreeBigOrder();
    void GetCurrentBigOrderSlider();
    void CancelBigOrder();

    /// For the menus: the offers that await an answer, whether an order is worked and how far it is, whether the wait
    /// runs and how long it lasts, and whether a reward is ready.
    int GetCouldAgreeOrderCount() const;
    std::pair<bool, float> GetOrderProcess() const;
    std::pair<bool, std::int64_t> GetOrderCoolTime();
    bool GetShowOrderComplete() const;
    bool IsVip() const;

    /// Sprites for the pages: a customer's portrait, and a product.
    static std::string headAtlas(int avatarId);
    static std::string orderTypeAtlasAsset(int product);

    /// As last worked out; none of these is saved.
    float OrderProcess = 0;
    float BigOrderProcess = 0;
    std::int64_t NormalOrderWaitTime = 0;
    std::int64_t BigOrderWaitTime = 0;

private:
    OrderData& Record() const;
    bool CouldOpenOrder() const;
    std::int64_t SecondsLeft(std::int64_t& waitBegin, std::int64_t& lastLeft) const;
    void SetNormalState(ORDER_STATE state);
    void SetBigState(ORDER_STATE state);
    void RandomNormalOrder();
    void RandomBigOrder();
    void NormalOrderComplete();
    void BigOrderComplete();
    void StartQueuedBigOrder();
    void EmptyTrucks();
    void Pay(const OrderObject& order);

    StorageDataSo& storage;
    GlobalDataManager& globalData;
    const Clock& clock;
    OrderGenerator& generator;
    RewardSendSo& rewardSendSo;
    GuideSo& guideSo;
    Signals signals;
};

}  // namespace merrodale
