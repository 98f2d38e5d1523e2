/*
 * Runs the normal order and the big order as two state machines whose state lives in the saved
 * OrderData. Each goes from a timed wait to an offer, then to work or a queue, and back to a wait
 * after completion or a cancel. Nothing here runs by itself: callers poll the countdown and slider
 * methods, and those calls also make the transitions. Only one of the two orders is meant to be
 * worked at a time, so agreeing to one queues it while the other is in work, and ending that one
 * starts it. State changes go through SetNormalState and SetBigState, which store the state and
 * then signal it.
 */
#include "factory/orders/order_state_so.h"

#include <fmt/core.h>

#include <algorithm>

#include "commerce/rewards/reward_send_so.h"
#include "engine/core/clock.h"
#include "engine/core/numbers.h"
#include "factory/machines/machine_data.h"
#include "factory/orders/order_data.h"
#include "factory/orders/order_generator.h"
#include "factory/orders/product_lines.h"
#include "factory/stores/zone_store_data.h"
#include "infrastructure/common_type/product_ids.h"
#include "infrastructure/global_data_manager.h"
#include "infrastructure/save/game_data.h"
#include "infrastructure/save/storage_data_so.h"
#include "modes/festival/festival_data.h"
#include "progression/tutorial/guide_so.h"

namespace merrodale {
namespace {

using enum ORDER_STATE;

/// Diamonds, by the share of the wait that is left.
constexpr std::pair<double, int> kSkipPrices[] = {{0.3, 5}, {0.4, 6}, {0.6, 7}, {0.8, 8}, {0.9, 9}};
// Applies while more than 0.9 of the wait is left.
constexpr int kFullSkipPrice = 10;

/// An order that wants nothing is done.
float Progress(int delivered, int wanted) {
    // The casts avoid integer division: 3 of 4 gives 0.75 and not 0. The result is not capped, so
    // a delivery above the target gives more than 1.
    return wanted > 0 ? static_cast<float>(delivered) / static_cast<float>(wanted) : 1.0f;
}

}  // namespace

OrderStateSo::OrderStateSo(StorageDataSo& storage, GlobalDataManager& globalData, const Clock& clock,
                           OrderGenerator& generator, RewardSendSo& rewardSendSo, GuideSo& guideSo, Signals signals)
    : storage(storage),
      globalData(globalData),
      clock(clock),
      generator(generator),
      rewardSendSo(rewardSendSo),
      guideSo(guideSo),
      signals(signals) {}

// Both countdowns and the skip price use this length, so a change in the town's effect reaches all
// of them.
int OrderStateSo::WaitingSecond() const {
    return BaseWaitingSecond - globalData.GetSmallTownOrderIntervalTimeEffect();
}

// Signals the state even when it has not changed. It does not start the wait, so callers that end
// an order call BeginOrderWait first.
void OrderStateSo::CheckCouldBeginNewNormalOrder() {
    SetNormalState(CouldOpenOrder() ? WAITING_NEW : NULL_);
}

// Reading the time can change the state: when it reaches 0, the offers are drawn within this call.
// A result of 0 also stands for any state other than WAITING_NEW. The time is kept in
// NormalOrderWaitTime, from which GetDiamondCount works out its price.
std::int64_t OrderStateSo::GetWaitingNewNormalOrderTime() {
    if (Record().OrderState != WAITING_NEW) return 0;
    const std::int64_t left = NormalOrderWaitTime =
        SecondsLeft(Record().orderBeginWaitingTime, Record().orderWaitingLeft);
    if (left == 0) RandomNormalOrder();
    return left;
}

// Uses the time stored by the last countdown poll. With 300 of 600 seconds left the share is 0.5,
// so the rows for 0.3 and 0.4 are passed over and 0.6 gives 7 diamonds. The first row that fits
// wins, which is why the table must stay in ascending order.
int OrderStateSo::GetDiamondCount() const {
    const double shareLeft = static_cast<float>(NormalOrderWaitTime) / static_cast<float>(WaitingSecond());
    for (const auto& [share, diamonds] : kSkipPrices) {
        if (shareLeft <= share) return diamonds;
    }
    return kFullSkipPrice;
}

// Skips whatever is left of the wait. No diamonds are taken here.
void OrderStateSo::WatchADOrDiamondGetOrder() {
    RandomNormalOrder();
}

const std::vector<std::shared_ptr<OrderObject>>& OrderStateSo::GetCurrentOrders() const {
    return Record().CurrentOrderObjects;
}

std::shared_ptr<OrderObject> OrderStateSo::GetCurrentOrder() const {
    return Record().GetCurrentOrder();
}

// The index is stored before the state is signalled, because OrderManager uses it to find the
// truck. CancelBigOrder also calls this, to start an order that was queued.
void OrderStateSo::AgreeOneOrder(int index) {
    Record().OrderIndex = index;
    SetNormalState(Record().BigOrderState == AGREE_WORKING ? QUEUE_WAIT : AGREE_WORKING);
}

void OrderStateSo::RefuseAllOrder() {
    Record().BeginOrderWait(clock.Now());
    CheckCouldBeginNewNormalOrder();
}

// Progress is read from what lies in the truck stores and copied into the order. SaturatingCast
// keeps a stock too large for an int from overflowing.
void OrderStateSo::GetCurrentSlider() {
    const auto order = GetCurrentOrder();
    if (!order) return;
    const auto delivered = [&](int product) {
        return SaturatingCast(storage.ZoneStoreData->At(kProductLines[product].truck).Capacity());
    };
    order->CurrentWeedBagCount = delivered(0);
    order->CurrentWeedBottleCount = delivered(1);
    order->CurrentWeedCigaretteCount = delivered(2);
    if (order->CheckIsFull()) NormalOrderComplete();
    // NormalOrderComplete has emptied the trucks by now if the order was full, but the counts were
    // copied before that, so the order still shows its full delivery.
    OrderProcess = Progress(order->GetDeliveredCount(), order->GetTargetCount());
}

// The wait restarts before CANCEL is signalled, because OrderManager answers CANCEL by moving on
// to the next wait. The trucks are emptied so that their load does not count towards the next
// order.
void OrderStateSo::CancelNormalOrder() {
    Record().BeginOrderWait(clock.Now());
    signals.orderRefuseSE.Raise(Record().OrderIndex);
    EmptyTrucks();
    StartQueuedBigOrder();
    SetNormalState(CANCEL);
    OrderProcess = 0;
}

void OrderStateSo::NormalOrderGetReward() {
    // Keeps a reward from being paid twice: the last call below moves the state away from
    // COMPLETE.
    if (Record().OrderState != COMPLETE) return;
    guideSo.CheckGuideManager0();
    Record().BeginOrderWait(clock.Now());
    const auto order = GetCurrentOrder();
    if (!order) return;
    signals.passTaskIncrSE.Raise({"complete_weed_order"});  // also in Daru Direv
    Pay(*order);
    signals.taskIncrSE.Raise({"complete_order"});
    signals.balanceUpdatedSE.Raise();
    CheckCouldBeginNewNormalOrder();
}

// Starts a wait only from a resting state. COULD_NOT_AGREE is one of them, since a finished big
// order ends there. When a condition fails the state stays as it is, unlike the normal order,
// which falls back to NULL_, and the next tick asks again.
void OrderStateSo::CheckCouldBeginNewBigOrder() {
    using enum FESTIVAL_STAGE;
    const ORDER_STATE state = Record().BigOrderState;
    if (state != NULL_ && state != CANCEL && state != COULD_NOT_AGREE) return;
    const FESTIVAL_STAGE stage = storage.FestivalData->FestivalStageStateObject->stage;
    const bool siteNeedsWeed = stage == STAGE_1 || stage == STAGE_2 || stage == STAGE_DONE;
    const bool hasRoom = !storage.ZoneStoreData->At(ZONE_STORE_TYPE::ZONE_STORE_WORKSHOP_WEED).IsFull();
    if (siteNeedsWeed && hasRoom && CouldOpenOrder()) SetBigState(WAITING_NEW);
}

// Works like the normal countdown but on the big order's own saved wait, so the two run
// independently.
std::int64_t OrderStateSo::GetWaitingBigOrderTime() {
    if (Record().BigOrderState != WAITING_NEW) return 0;
    const std::int64_t left = BigOrderWaitTime =
        SecondsLeft(Record().bigOrderBeginWaitingTime, Record().bigOrderWaitingLeft);
    if (left == 0) RandomBigOrder();
    return left;
}

std::shared_ptr<BigOrderObject> OrderStateSo::GetCurrentBigOrder() const {
    return Record().GetCurrentBigOrder();
}

int OrderStateSo::GetBigOrderWeedType() const {
    return NewestProduct(*storage.MachineData);
}

// The mirror of AgreeOneOrder: whichever order is agreed second has to queue.
void OrderStateSo::AgreeBigOrder() {
    SetBigState(Record().OrderState == AGREE_WORKING ? QUEUE_WAIT : AGREE_WORKING);
}

// Needs a current big order, which it does not test for, so call it only in AGREE_WORKING.
// Completion comes last and sets BigOrderProcess back to 0.
void OrderStateSo::GetCurrentBigOrderSlider() {
    const auto order = GetCurrentBigOrder();
    BigOrderProcess = Progress(order->CurrentWeedCount, order->NeedWeedCount);
    if (order->CheckIsFull()) BigOrderComplete();
}

// CANCEL must be set before the queued order is agreed again. AgreeOneOrder looks at the big
// order's state and would queue the normal order once more if it still read AGREE_WORKING.
void OrderStateSo::CancelBigOrder() {
    BigOrderProcess = 0;
    Record().BeginBigOrderWait(clock.Now());
    SetBigState(CANCEL);
    if (Record().OrderState == QUEUE_WAIT) AgreeOneOrder(Record().OrderIndex);
}

// With one of three offers refused and a big order on offer, this gives 2 + 1 = 3. Offers left in
// the record count only in WAITING_AGREE.
int OrderStateSo::GetCouldAgreeOrderCount() const {
    const OrderData& record = Record();
    const auto openOffers = std::ranges::count(record.CurrentOrderObjects, false, &OrderObject::IsRefuse);
    return (record.OrderState == WAITING_AGREE ? static_cast<int>(openOffers) : 0) +
           (record.BigOrderState == WAITING_AGREE ? 1 : 0);
}

// While one order hands over to the other, both can briefly be in AGREE_WORKING, and the normal
// one is then reported.
std::pair<bool, float> OrderStateSo::GetOrderProcess() const {
    if (Record().OrderState == AGREE_WORKING) return {true, OrderProcess};
    if (Record().BigOrderState == AGREE_WORKING) return {true, BigOrderProcess};
    return {false, 0.0f};
}

// Not const, because asking can end the wait. The call that draws the offers still returns true,
// with 0 seconds.
std::pair<bool, std::int64_t> OrderStateSo::GetOrderCoolTime() {
    if (Record().OrderState != WAITING_NEW) return {false, 0};
    return {true, GetWaitingNewNormalOrderTime()};
}

bool OrderStateSo::GetShowOrderComplete() const {
    return Record().OrderState == COMPLETE;
}

bool OrderStateSo::IsVip() const {
    return storage.GameData->IsVip;
}

// Any other id is brought into the range 1 to 11, so 15 shows guest 11 and -3 shows guest 1.
// Portrait 0 is never reached that way.
std::string OrderStateSo::headAtlas(int avatarId) {
    if (avatarId == 0) return "model:figures/investor_coin?view=portrait";
    return fmt::format("model:figures/guest_{}?view=portrait",
                       std::clamp(avatarId, 1, OrderGenerator::kPortraitCount - 1));
}

// The names follow the product order used by kProductLines. A number outside 0 to 2 makes at()
// throw.
std::string OrderStateSo::orderTypeAtlasAsset(int product) {
    static constexpr std::array kSprites{"product_bag", "product_bottle", "product_cigarette"};
    return kSprites.at(product);
}

// The const covers this object only. The record belongs to the storage and can be changed through
// the result.
OrderData& OrderStateSo::Record() const {
    return *storage.OrderData;
}

bool OrderStateSo::CouldOpenOrder() const {
    return storage.MachineData->At(MACHINE_TYPE::BAGGING_1).IsBuilt;
}

// The first two arguments refer to fields of the saved record and are not copies.
std::int64_t OrderStateSo::SecondsLeft(std::int64_t& waitBegin, std::int64_t& lastLeft) const {
    return OrderData::WaitLeft(waitBegin, lastLeft, WaitingSecond(), clock.Now());
}

// The state is stored first, so listeners that read the record see the new value. A listener may
// set another state in turn, as happens after CANCEL, so code after this call should not assume
// that the state still holds.
void OrderStateSo::SetNormalState(ORDER_STATE state) {
    Record().OrderState = state;
    signals.normalOrderStateChangeSE.Raise(state);
}

void OrderStateSo::SetBigState(ORDER_STATE state) {
    Record().BigOrderState = state;
    signals.bigOrderStateChangeSE.Raise(state);
}

// The old offers go first, so none remain if no order can be opened.
void OrderStateSo::RandomNormalOrder() {
    Record().CurrentOrderObjects.clear();
    if (!CouldOpenOrder()) return SetNormalState(NULL_);
    Record().CurrentOrderObjects = generator.MakeOffers();
    Record().IsRandomOrder = true;
    SetNormalState(WAITING_AGREE);
}

void OrderStateSo::RandomBigOrder() {
    if (!CouldOpenOrder()) return SetBigState(NULL_);
    Record().BigOrderObject = std::make_shared<BigOrderObject>(generator.MakeBigOrder());
    SetBigState(WAITING_AGREE);
}

// The wait for the next order does not start here but when the reward is claimed. The trucks are
// emptied after COMPLETE is signalled, whereas a cancel empties them before its signal.
void OrderStateSo::NormalOrderComplete() {
    OrderProcess = 0;
    StartQueuedBigOrder();
    SetNormalState(COMPLETE);
    EmptyTrucks();
}

void OrderStateSo::BigOrderComplete() {
    BigOrderProcess = 0;
    if (Record().OrderState == QUEUE_WAIT) SetNormalState(AGREE_WORKING);
    SetBigState(GetCurrentBigOrder()->CheckIsFull() ? COULD_NOT_AGREE : NULL_);
    // The wait counts from the completion. CheckCouldBeginNewBigOrder does not restart it, even if
    // the festival site has no room until later.
    Record().BeginBigOrderWait(clock.Now());
}

void OrderStateSo::StartQueuedBigOrder() {
    if (Record().BigOrderState == QUEUE_WAIT) SetBigState(AGREE_WORKING);
}

// Empties all the lines and not just the ordered one, because GetCurrentSlider counts every truck.
void OrderStateSo::EmptyTrucks() {
    for (const ProductLine& line : kProductLines)
        storage.ZoneStoreData->At(line.truck).SetEmpty();
}

// A box replaces the other rewards. Otherwise a watched ad doubles the coins and hire cards but
// not the cake or liquor: 500 coins, 2 cards and 1 cake become 1000, 4 and 1.
void OrderStateSo::Pay(const OrderObject& order) {
    if (order.IsBoxReward) return rewardSendSo.OnSendReward(CommonType::REWARD_BOX_ID_NORMAL);
    const int times = order.IsLookAD ? 2 : 1;
    storage.CoinBalance->IncrAmount(order.RewardCoinAmount * times);
    globalData.IncrHireCardBalance(order.RewardHireCardAmount * times);
    globalData.IncrCakeBalance(order.RewardWeedCakeBalance);
    globalData.IncrWineBalance(order.RewardWeedLiquorBalance);
    // With the order claimed, which the caller records after this.
    storage.SaveByTheFrameEnd();
}

}  // namespace merrodale
