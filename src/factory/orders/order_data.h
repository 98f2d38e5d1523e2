#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/ordered_map.h"
#include "factory/guests/normal_guest_object.h"
#include "infrastructure/enums/factory_types.h"

namespace merrodale {

class Archive;

/// What an offer asks for. The type is a product index: 0 bags, 1 bottles, 2 cigarettes.
struct OrderNeed {
    int type = 0;
    int target = 0;
    int delivered = 0;
};

/// One offer of a normal order. It wants a single product; the counts of the other two stay 0.
struct OrderObject {
    /// The customer's portrait; 0 is the VIP's.
    int AvatarId = 0;
    bool IsVip = false;
    int OrderTypeIndex = 0;
    int TargetWeedBagCount = 0;
    int TargetWeedBottleCount = 0;
    int TargetWeedCigaretteCount = 0;
    int CurrentWeedBagCount = 0;
    int CurrentWeedBottleCount = 0;
    int CurrentWeedCigaretteCount = 0;
    double RewardCoinAmount = 0;
    int RewardHireCardAmount = 0;
    int RewardWeedCakeBalance = 0;
    int RewardWeedLiquorBalance = 0;
    /// The claim opens a box instead of paying.
    bool IsBoxReward = false;
    /// A festival offer pays cake or liquor, never coins or hire cards.
    bool IsGiveCarnivalReward = false;
    bool IsRefuse = false;
    /// The player watched an advert to double the reward.
    bool IsLookAD = false;
    int zeroCount = 0;

    int GetTargetCount() const;
    int GetDeliveredCount() const;
    bool CheckIsFull() const;
    OrderNeed GetNeedTypeAndCount() const;

    void Serialize(Archive& archive);
};

/// The festival workshop's order for one product.
struct BigOrderObject {
    int NeedType = 0;
    int NeedWeedCount = 0;
    int CurrentWeedCount = 0;

    bool CheckIsFull() const { return CurrentWeedCount >= NeedWeedCount; }

    void Serialize(Archive& archive);
};

/// The saved orders and walk-in guests of one map.
struct OrderData {
    static constexpr int kOfferCount = 3;

    ORDER_STATE OrderState = ORDER_STATE::NULL_;
    ORDER_STATE BigOrderState = ORDER_STATE::NULL_;
    /// The accepted offer; an index outside the list means none.
    int OrderIndex = 0;
    /// When the waits for the next orders began; 0 ends a wait at once.
    std::int64_t orderBeginWaitingTime = 0;
    std::int64_t bigOrderBeginWaitingTime = 0;
    /// What was left of each wait at the last look; 0 before the first, when the whole wait may be left.
    std::int64_t orderWaitingLeft = 0;
    std::int64_t bigOrderWaitingLeft = 0;
    std::vector<std::shared_ptr<OrderObject>> CurrentOrderObjects;
    std::vector<std::shared_ptr<NormalGuestObject>> NormalGuestObjects;
    std::shared_ptr<merrodale::BigOrderObject> BigOrderObject = std::make_shared<merrodale::BigOrderObject>();
    int NormalGuestBuyIndex = 0;
    /// For each counter, the buyers served since a unit was last taken from its shelf.
    OrderedMap<NORMAL_GUEST_AREA, int> NormalGuestBuyIndexDic;
    /// False until the first offers have been made; those want a single unit each.
    bool IsRandomOrder = false;
    /// The last three festival rewards drawn: 0 cake, 1 liquor.
    std::vector<int> festivalRewardType;

    /// Null when no offer is accepted.
    std::shared_ptr<OrderObject> GetCurrentOrder() const;
    std::shared_ptr<merrodale::BigOrderObject> GetCurrentBigOrder() const { return BigOrderObject; }
    int GetOrderNeedMaxCount() const;
    void RemoveOrder(const std::shared_ptr<NormalGuestObject>& guest);
    /// For a rebuilt factory. IsRandomOrder survives, so its first offers are of ordinary size.
    void Reset();
    /// Starts a wait afresh.
    void BeginOrderWait(std::int64_t now) {
        orderBeginWaitingTime = now;
        orderWaitingLeft = 0;
    }
    void BeginBigOrderWait(std::int64_t now) {
        bigOrderBeginWaitingTime = now;
        bigOrderWaitingLeft = 0;
    }
    /// What is left of a wait that began at `waitBegin`, lasts `whole` and stood at `lastLeft` at the last look; 0 once
    /// it is over, or when no wait began. A clock set back takes the wait's start back with it. A wait that has not
    /// been looked at yet may have all of it left.
    static std::int64_t WaitLeft(std::int64_t& waitBegin, std::int64_t& lastLeft, std::int64_t whole, std::int64_t now);
    /// Looks at the waits that run, each `whole` long.
    void FollowClock(std::int64_t now, std::int64_t whole);

    void Serialize(Archive& archive);
};

}  // namespace merrodale
