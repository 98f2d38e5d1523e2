/*
 * Holds the sums, waits and saved form of orders. An offer keeps a target and a delivered count
 * for each product, and it is full once the delivered sum reaches the target sum. The accepted
 * offer is found through GetCurrentOrder, which guards the index into the list.
 * OrderData::Serialize checks a record after reading it and sends one whose offers do not fit its
 * state back to waiting.
 */
#include "factory/orders/order_data.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/numbers.h"
#include "infrastructure/save/saved_range.h"

namespace merrodale {
namespace {

// No order could be chosen, finished or claimed in such a record, so it waits for new offers instead.
bool LacksItsOffers(const OrderData& orders) {
    using enum ORDER_STATE;
    const ORDER_STATE state = orders.OrderState;
    if (state == WAITING_AGREE) return orders.CurrentOrderObjects.size() != OrderData::kOfferCount;
    return (state == AGREE_WORKING || state == QUEUE_WAIT || state == COMPLETE) && !orders.GetCurrentOrder();
}

}  // namespace

int OrderObject::GetTargetCount() const {
    return TargetWeedBagCount + TargetWeedBottleCount + TargetWeedCigaretteCount;
}

int OrderObject::GetDeliveredCount() const {
    return CurrentWeedBagCount + CurrentWeedBottleCount + CurrentWeedCigaretteCount;
}

bool OrderObject::CheckIsFull() const {
    // Reaching the sum is enough, so an offer with a target of 0 counts as full.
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
    ARCHIVE(archive, IsBoxReward, IsGiveCarnivalReward, IsRefuse, IsLookAD, zeroCount);
    ARCHIVE_WITHIN(archive, kSavedCount, TargetWeedBagCount, TargetWeedBottleCount, TargetWeedCigaretteCount,
                   CurrentWeedBagCount, CurrentWeedBottleCount, CurrentWeedCigaretteCount, RewardHireCardAmount,
                   RewardWeedCakeBalance, RewardWeedLiquorBalance);
    ARCHIVE_WITHIN(archive, kSavedAmount, RewardCoinAmount);
    archive.Require(OrderTypeIndex >= 0 && OrderTypeIndex <= 2, "an offer wants one of the three products");
}

void BigOrderObject::Serialize(Archive& archive) {
    ARCHIVE(archive, NeedType);
    // The need is what the workshop lacks, which is below zero when it holds more than enough.
    constexpr SavedRange kNeeds{-kSavedCount.high, kSavedCount.high};
    ARCHIVE_WITHIN(archive, kNeeds, NeedWeedCount);
    ARCHIVE_WITHIN(archive, kSavedCount, CurrentWeedCount);
}

std::shared_ptr<OrderObject> OrderData::GetCurrentOrder() const {
    // With three offers, 0 to 2 are listed and -1 or 3 means none, as does any index while the
    // list is empty.
    const bool isListed = OrderIndex >= 0 && OrderIndex < std::ssize(CurrentOrderObjects);
    return isListed ? CurrentOrderObjects[OrderIndex] : nullptr;
}

int OrderData::GetOrderNeedMaxCount() const {
    const auto order = GetCurrentOrder();
    return order ? order->GetTargetCount() : 0;
}

void OrderData::RemoveOrder(const std::shared_ptr<NormalGuestObject>& guest) {
    // Compares pointers, so it takes out this very guest and not another with equal values; a
    // guest who is not listed changes nothing.
    std::erase(NormalGuestObjects, guest);
}

void OrderData::Reset() {
    // Whatever is not copied over goes back to its default: the offers, the guests, both waits and
    // the festival history among them.
    OrderData fresh;
    fresh.IsRandomOrder = IsRandomOrder;
    fresh.NormalGuestBuyIndex = NormalGuestBuyIndex;
    *this = std::move(fresh);
}

std::int64_t OrderData::WaitLeft(std::int64_t& waitBegin, std::int64_t& lastLeft, std::int64_t whole,
                                 std::int64_t now) {
    if (waitBegin == 0) return 0;
    // A wait begun at 1000 with a whole of 300 ends at 1300. The start is worked back from end
    // after the countdown, so if CountDownTo moves end to 1200, the wait now began at 900. While
    // lastLeft is 0, the whole is passed in its place.
    std::int64_t end = SaturatingAdd(waitBegin, whole);
    lastLeft = std::max<std::int64_t>(CountDownTo(end, lastLeft > 0 ? lastLeft : whole, now), 0);
    waitBegin = SaturatingSubtract(end, whole);
    return lastLeft;
}

void OrderData::FollowClock(std::int64_t now, std::int64_t whole) {
    // In other states the stored times stay as they are.
    if (OrderState == ORDER_STATE::WAITING_NEW) WaitLeft(orderBeginWaitingTime, orderWaitingLeft, whole, now);
    if (BigOrderState == ORDER_STATE::WAITING_NEW) WaitLeft(bigOrderBeginWaitingTime, bigOrderWaitingLeft, whole, now);
}

void OrderData::Serialize(Archive& archive) {
    ARCHIVE(archive, OrderState, BigOrderState, OrderIndex);
    ARCHIVE(archive, CurrentOrderObjects, NormalGuestObjects, BigOrderObject);
    ARCHIVE(archive, NormalGuestBuyIndexDic, IsRandomOrder, festivalRewardType);
    ARCHIVE_WITHIN(archive, kSavedSeconds, orderBeginWaitingTime, bigOrderBeginWaitingTime, orderWaitingLeft,
                   bigOrderWaitingLeft);
    ARCHIVE_WITHIN(archive, kSavedCount, NormalGuestBuyIndex);
    archive.Require(CurrentOrderObjects.size() <= kOfferCount, "there are at most three offers");
    // Comes last, since the check needs the state, the index and the offers to have been read.
    if (archive.IsReading() && LacksItsOffers(*this)) OrderState = ORDER_STATE::WAITING_NEW;
}

}  // namespace merrodale
