#include "factory/orders/order_data.h"

#include "engine/core/archive.h"

namespace merrodale {

int OrderObject::GetTargetCount() const {
    return TargetWeedBagCount + TargetWeedBottleCount + TargetWeedCigaretteCount;
}

int OrderObject::GetDeliveredCount() const {
    return CurrentWeedBagCount + CurrentWeedBottleCount + CurrentWeedCigaretteCount;
}

bool OrderObject::CheckIsFull() const {
    return GetDeliveredCount() >= GetTargetCount();
}

OrderNeed OrderObject::GetNeedTypeAndCount() const {
    switch (OrderTypeIndex) {
        case 0: return {OrderTypeIndex, TargetWeedBagCount, CurrentWeedBagCount};
        case 1: return {OrderTypeIndex, TargetWeedBottleCount, CurrentWeedBottleCount};
        case 2: return {OrderTypeIndex, TargetWeedCigaretteCount, CurrentWeedCigaretteCount};
        default: return {OrderTypeIndex, zeroCount, zeroCount};
    }
}

void OrderObject::Serialize(Archive& archive) {
    ARCHIVE(archive, AvatarId, IsVip, OrderTypeIndex);
    ARCHIVE(archive, TargetWeedBagCount, TargetWeedBottleCount, TargetWeedCigaretteCount);
    ARCHIVE(archive, CurrentWeedBagCount, CurrentWeedBottleCount, CurrentWeedCigaretteCount);
    ARCHIVE(archive, RewardCoinAmount, RewardHireCardAmount, RewardWeedCakeBalance, RewardWeedLiquorBalance);
    ARCHIVE(archive, IsBoxReward, IsGiveCarnivalReward, IsRefuse, IsLookAD, zeroCount);
    archive.Require(OrderTypeIndex >= 0 && OrderTypeIndex <= 2, "an offer wants one of the three products");
}

void BigOrderObject::Serialize(Archive& archive) {
    ARCHIVE(archive, NeedType, NeedWeedCount, CurrentWeedCount);
}

std::shared_ptr<OrderObject> OrderData::GetCurrentOrder() const {
    const bool isListed = OrderIndex >= 0 && OrderIndex < std::ssize(CurrentOrderObjects);
    return isListed ? CurrentOrderObjects[OrderIndex] : nullptr;
}

int OrderData::GetOrderNeedMaxCount() const {
    const auto order = GetCurrentOrder();
    return order ? order->GetTargetCount() : 0;
}

void OrderData::RemoveOrder(const std::shared_ptr<NormalGuestObject>& guest) {
    std::erase(NormalGuestObjects, guest);
}

void OrderData::Reset() {
    OrderData fresh;
    fresh.IsRandomOrder = IsRandomOrder;
    fresh.NormalGuestBuyIndex = NormalGuestBuyIndex;
    *this = std::move(fresh);
}

void OrderData::Serialize(Archive& archive) {
    ARCHIVE(archive, OrderState, BigOrderState, OrderIndex, orderBeginWaitingTime, bigOrderBeginWaitingTime);
    ARCHIVE(archive, CurrentOrderObjects, NormalGuestObjects, BigOrderObject, NormalGuestBuyIndex);
    ARCHIVE(archive, NormalGuestBuyIndexDic, IsRandomOrder, festivalRewardType);
    archive.Require(CurrentOrderObjects.size() <= kOfferCount, "there are at most three offers");
}

}  // namespace merrodale
