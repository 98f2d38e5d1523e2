/*
 * Runs festival orders from offer to payment. A set of offers is drawn from the unlocked types,
 * with the managers' and the blueprint's effects already worked into the terms. One offer is
 * accepted, built in steps that are paid from the stock, and finally exchanged for its rewards,
 * which clears the set so that a new one can be drawn. The orders live in the saved festival data,
 * and events tell the rest of the game about changes.
 */
#include "modes/festival/festival_order_so.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "commerce/rewards/reward_send_so.h"
#include "engine/core/clock.h"
#include "engine/core/format.h"
#include "engine/core/random.h"
#include "factory/income/income_so.h"
#include "factory/machines/machine_data.h"
#include "factory/stores/zone_store_data.h"
#include "infrastructure/analytics/event_log_manager.h"
#include "infrastructure/common_type/tuning.h"
#include "infrastructure/config/global_config_data_manager.h"
#include "infrastructure/global_data_manager.h"
#include "infrastructure/helpers/helper.h"
#include "infrastructure/helpers/text_icons.h"
#include "modes/festival/festival_data.h"
#include "modes/festival/festival_data_so.h"
#include "modes/festival/festival_so.h"
#include "modes/small_town/small_town_data.h"
#include "progression/managers/manager_data.h"
#include "progression/managers/manager_so.h"
#include "progression/offers/offer_data.h"
#include "progression/tutorial/guide_data.h"

namespace merrodale {

namespace {

using enum MANAGER_TYPE;

constexpr int kOffersPerVip = 10;  // one set of offers in so many is headed by a VIP
constexpr int kAdvertSkipSeconds = 300;
constexpr int kAdvertWaitSeconds = 60;
constexpr double kDiamondsPerMinute = 2.5;
constexpr const char* kFreeChestReward = "com.tarnwick.box.0";

ZoneStoreStateObject& Workshop(const StorageDataSo& storage) {
    return storage.ZoneStoreData->At(ZONE_STORE_TYPE::ZONE_STORE_WORKSHOP_WEED);
}

}  // namespace

FestivalOrderSo::FestivalOrderSo(Scheduler& scheduler, Links links) : Owner(scheduler), links(links) {
    // Manager levels shape the terms and the storage limits, so both have to follow when a level
    // changes.
    links.managerSo.levelChanged.Subscribe(*this, [this](MANAGER_TYPE manager) { OnManagerLevelChanged(manager); });
}

FestivalData& FestivalOrderSo::Data() const {
    return *links.globalData.StorageDataSo.FestivalData;
}

const ManagerFestivalDataObject& FestivalOrderSo::ManagerRow(MANAGER_TYPE manager) const {
    // The level itself is the index, so the table needs a row for level 0. Blueprint rows start at
    // level 1 and are read with the level less one.
    return links.managerSo.Tables().ManagerFestivalDataObjects.at(links.managerSo.State(manager).Level);
}

void FestivalOrderSo::Initialize() {
    // The saved countdowns are stale, and a page may open before the first tick.
    Data().FestivalStageStateObject->ResetBuildCountDown(links.clock.Now());
    for (const Order& order : Data().FestivalContentOrderObjects) {
        // An order between steps has no build to count down, so it is left alone.
        if (order->IsBuilt) order->ResetBuildCountDown(links.clock.Now());
        FestivalOrderObject& terms = order->FestivalOrderObject;
        // Zero stands for a value that the save didn't hold, and it is filled in from the current
        // tables. Amounts already present are kept, so an order under way doesn't change its
        // terms.
        if (terms.RewardEmpirical == 0) terms.RewardEmpirical = GetRequiredRewards(terms).experience;
        if (terms.Star == 0) terms.Star = GetTemplate(terms.Type).Star;
    }
    links.festivalSo.CheckFestivalUnLockByTimeState();
}

void FestivalOrderSo::OnManagerLevelChanged(MANAGER_TYPE manager) {
    if (GroupOf(manager) != ManagerGroup::Festival) return;
    // Offers nobody has accepted carry the old level's terms, so they are dropped and drawn again
    // on the next request. An accepted order keeps the terms it was accepted with.
    RefreshFestivalContentOrderObjects();
    if (manager == MANAGER_WORKSHOP_5) ResetFestivalMaxCapacity();
}

FestivalOrderObject FestivalOrderSo::GetTemplate(FESTIVAL_ORDER_TYPE type) const {
    return FestivalOrderObject(links.config.GetFestivalDataSo().FestivalDataObjects.at(ToInt(type)));
}

FestivalMaterials FestivalOrderSo::GetRequiredMaterials(const FestivalOrderObject& terms) const {
    // The ratio is a saving and the result is rounded down: at 0.25, 10 products become 7.5 and
    // then 7.
    const double share = 1 - ManagerRow(MANAGER_WORKSHOP_3).FestivalBuildMaterialDecrRatio;
    return {std::floor(share * terms.WeedProduct), std::floor(share * terms.WeedCake),
            std::floor(share * terms.WeedWine)};
}

std::int64_t FestivalOrderSo::GetRequiredBuildTime(const FestivalOrderObject& terms) const {
    const double speed = ManagerRow(MANAGER_WORKSHOP_2).FestivalBuildSpeedIncrRatio;
    // The ratio is a speed that divides the time, so 1.25 turns 3600 seconds into 2880. It must
    // not be 0.
    return std::llrint(static_cast<double>(terms.BuildTime) / speed);
}

// The manager's and the blueprint's bonuses multiply: 0.5 and 0.25 give 1.5 × 1.25 = 1.875, so 10
// building cards become 18 after rounding down. Experience comes straight from the blueprint row
// and gets neither bonus.
FestivalOrderSo::Rewards FestivalOrderSo::GetRequiredRewards(const FestivalOrderObject& terms) const {
    const int* level = Data().FestivalLevelDic.Find(terms.Type);
    // A locked type has no level and borrows the first row for its experience, but the next steps
    // leave out that row's bonus.
    const auto& blueprint = links.config.GetFestivalDataSo().FestivalDataBlueprintObject.at(level ? *level - 1 : 0);
    double factor = 1 + ManagerRow(MANAGER_WORKSHOP_1).FestivalOrderIncrRatio;
    if (level) factor *= 1 + static_cast<double>(blueprint.LevelUpEffect);
    return {std::llrint(factor * static_cast<double>(terms.RewardCoinTime)), std::floor(factor * terms.RewardBuildCard),
            blueprint.RewardEmpirical};
}

FestivalOrderSo::Order FestivalOrderSo::CreateFestivalContentOrderObjectByManager(const FestivalOrderObject& terms,
                                                                                  int personId, bool isVip) const {
    // All adjustments are worked out from the untouched terms and then written to a copy, so each
    // bonus is applied exactly once.
    const FestivalMaterials materials = GetRequiredMaterials(terms);
    const Rewards rewards = GetRequiredRewards(terms);
    FestivalOrderObject adjusted = terms;
    adjusted.WeedProduct = materials.WeedProduct;
    adjusted.WeedCake = materials.WeedCake;
    adjusted.WeedWine = materials.WeedWine;
    adjusted.BuildTime = GetRequiredBuildTime(terms);
    adjusted.RewardCoinTime = rewards.coinSeconds;
    adjusted.RewardBuildCard = rewards.buildCards;
    adjusted.RewardEmpirical = rewards.experience;
    adjusted.NeedRebuildTime = 0;
    // The copy still has the stages of the unadjusted amounts. Without this split the steps would
    // charge the full price.
    adjusted.CreateStageRequired();
    return std::make_shared<FestivalContentOrderObject>(std::move(adjusted), personId,
                                                        links.incomeSo.GetCurrentTotalIncomePerSecond(), isVip,
                                                        links.clock.Now(), links.random);
}

// Asking again returns the same offers until they are discarded. The caller gets its own list, but
// its pointers lead to the saved orders, so accepting or building one changes the saved data.
std::vector<FestivalOrderSo::Order> FestivalOrderSo::CreateFestivalContentOrderObjects() {
    std::vector<Order>& offers = Data().FestivalContentOrderObjects;
    if (!offers.empty()) return offers;

    std::vector<FESTIVAL_ORDER_TYPE> candidates;
    for (const auto type : FestivalSo::PlayableTypes()) {
        if (links.festivalSo.IsUnlocked(type).unlocked) candidates.push_back(type);
    }
    // With nothing unlocked the saved list stays empty, so a later call tries again.
    if (candidates.empty()) return offers;

    // Shuffling gives the offers of one set different faces. Person 10 is left out because
    // GetPersonId gives it to a VIP, whatever id was drawn for that order.
    std::array normalPersonIds{1, 2, 3, 4, 5, 6, 7, 8, 9};
    links.random.Shuffle(normalPersonIds);
    // A VIP needs at least two unlocked types, and then heads one set in ten on average. The draw
    // is made once for the set, so there is at most one VIP in it.
    const bool hasVip = candidates.size() >= 2 && links.random.IntBetween(0, kOffersPerVip - 1) == 0;
    for (int offer = 0; offer < kOfferCount; ++offer) {
        // Types are picked independently, so one set can offer the same type more than once.
        offers.push_back(CreateFestivalContentOrderObjectByManager(GetTemplate(links.random.Pick(candidates)),
                                                                   normalPersonIds[offer], hasVip && offer == 0));
    }
    return offers;
}

// Returns null while none of the saved offers has been accepted.
FestivalOrderSo::Order FestivalOrderSo::AcceptedOrder() const {
    const std::vector<Order>& offers = Data().FestivalContentOrderObjects;
    const auto found = std::ranges::find(offers, true, &FestivalContentOrderObject::IsAccepted);
    return found != offers.end() ? *found : nullptr;
}

void FestivalOrderSo::RefreshFestivalContentOrderObjects() {
    if (!AcceptedOrder()) DiscardOrders();
}

void FestivalOrderSo::DiscardOrders() {
    Data().FestivalContentOrderObjects.clear();
}

// Once an order has been rewarded and the set is cleared, this still returns that order. It is
// null only if none has been found or accepted since this object was made.
FestivalOrderSo::Order FestivalOrderSo::GetLatestAcceptFestivalContentOrderObject() {
    // The record comes first: a visit to Daru Direv replaces it, and the order remembered here then stands still.
    if (Order accepted = AcceptedOrder()) LatestAcceptedFestivalContentOrderObject = std::move(accepted);
    return LatestAcceptedFestivalContentOrderObject;
}

void FestivalOrderSo::AcceptOrder(const Order& order) {
    // The other offers stay in the list beside the accepted one until the whole set is discarded.
    order->SetAsAccepted(links.clock.Now());
    LatestAcceptedFestivalContentOrderObject = order;
    links.festivalOrderUpdatedSE.Raise();
    links.eventLog.EventLog("festivalOrder_accept");
}

bool FestivalOrderSo::CanBuildOrder(const FestivalContentOrderObject& order) const {
    const FestivalMaterials stock = GetStock();
    // The test for completion can't be left to the stock, because a completed order needs nothing
    // and would pass as affordable.
    return order.IsAccepted && !order.IsBuilt && !order.IsCompleted && stock.Covers(order.GetRequired(stock).materials);
}

void FestivalOrderSo::BuildOrder(FestivalContentOrderObject& order) {
    if (!CanBuildOrder(order)) return;
    const StorageDataSo& storage = links.globalData.StorageDataSo;
    // The price has to be read before the step starts: GetRequired counts from TargetStage, which
    // SetAsBuilt moves to the end of the step. The stock is read once more, so the step is the
    // longest one that can be paid for now.
    const auto [stage, price] = order.GetRequired(GetStock());
    order.SetAsBuilt(stage, links.clock.Now());
    Workshop(storage).CurrentCapacity.DecrAmount(price.WeedProduct);
    storage.WeedCakeBalance->DecrAmount(price.WeedCake);
    storage.WeedWineBalance->DecrAmount(price.WeedWine);
    links.festivalOrderUpdatedSE.Raise();
}

void FestivalOrderSo::SpeedUpOrder(FestivalContentOrderObject& order, int seconds) {
    // This shortens the countdown but doesn't close the step. IsBuilt stays true until
    // SetAsBuildEnd is called.
    order.SpeedUp(seconds, links.clock.Now());
    links.festivalOrderUpdatedSE.Raise();
}

void FestivalOrderSo::SpeedUpByAdvert(FestivalContentOrderObject& order) {
    // Starts the wait that NextSkipTime reports. The time is kept in the saved data, so it holds
    // for the festival and not for a single order.
    Data().LastClickSkipTime = links.clock.Now();
    SpeedUpOrder(order, kAdvertSkipSeconds);
}

// A clock set back before the last skip leaves no more than the whole wait.
std::int64_t FestivalOrderSo::NextSkipTime() const {
    // If the last skip was at 5000 and the clock now says 4000, the next one is due at 4060 and
    // not at 5060.
    return std::min(Data().LastClickSkipTime, links.clock.Now()) + kAdvertWaitSeconds;
}

double FestivalOrderSo::GetSkipPrice(const FestivalContentOrderObject& order) {
    // The price follows the time left and is rounded down: 90 seconds come to 3.75 and cost 3
    // diamonds. An order with no step running costs 0.
    return order.IsBuilding() ? std::floor(static_cast<double>(order.BuildCountDown) * kDiamondsPerMinute / 60) : 0;
}

void FestivalOrderSo::SpeedUpByDiamonds(FestivalContentOrderObject& order) {
    links.eventLog.EventLog("carnival_order_diamond");
    // The largest int is far more seconds than a step lasts, so the running step ends at once.
    // Later stages still have to be paid for and built.
    SpeedUpOrder(order, std::numeric_limits<int>::max());
}

// The order is taken by value so that it outlives DiscardOrders, since its type and its free box
// are read after the list is cleared.
void FestivalOrderSo::SendRewardOrder(Order order) {
    // Only the accepted order in the saved list is paid. Clearing that list below means that a
    // second call with the same order pays nothing.
    if (order != AcceptedOrder() || !order->IsCompleted) return;
    const StorageDataSo& storage = links.globalData.StorageDataSo;
    links.eventLog.EventLog("carnival_order_complete");
    storage.BuildingCardBalance->IncrAmount(order->GetRewardBuildCard());
    // The reward is held as seconds of income and turned into coins at today's rate: 600 seconds,
    // doubled for a VIP, at 5 coins a second pay 6000. The sum can therefore differ from the one
    // shown on the offer.
    storage.CoinBalance->IncrAmount(order->GetRewardCoinAmount() * links.incomeSo.GetCurrentTotalIncomePerSecond());
    storage.SmallTownBuildEmpiricalBalance->IncrAmount(static_cast<double>(order->GetRewardEmpirical()));

    // The set is cleared before the first event goes out, so a listener that looks for the
    // accepted order finds none.
    DiscardOrders();
    ++Data().FestivalOrderCompletedCount;
    links.festivalSo.CheckFestivalUnLockByTimeState();
    links.festivalOrderUpdatedSE.Raise();
    links.balanceUpdatedSE.Raise();
    links.taskIncrSE.Raise({"carnival_order"});

    OpenTownBuilding(order->FestivalOrderObject.Type);
    storage.GuideData->IsCouldShowSmallTown = true;
    links.globalData.IncrPassTask("complete_festival_order");
    if (order->FestivalOrderObject.SendFreeChest) {
        links.rewardSendSo.OnSendReward(kFreeChestReward);
        links.taskIncrSE.Raise({"open_chest"});
    }
}

void FestivalOrderSo::OpenTownBuilding(FESTIVAL_ORDER_TYPE type) const {
    // The cast relies on both enums numbering their kinds alike. The unlock is logged only when
    // Open returns true.
    if (links.globalData.StorageDataSo.SmallTownData->Open(static_cast<SMALL_TOWN_TYPES>(type)))
        links.eventLog.EventLog(Format("park_{0}_unlock", type));
}

bool FestivalOrderSo::CheckOrderTip() const {
    const Order order = AcceptedOrder();
    // The tip shows when there is something to do: choose an order, collect a reward or start a
    // step. It stays off while a step runs or the stock is short.
    return !order || order->IsCompleted || CanBuildOrder(*order);
}

FestivalMaterials FestivalOrderSo::GetStock() const {
    const StorageDataSo& storage = links.globalData.StorageDataSo;
    // Products come from the workshop's store, while cakes and wine are balances of their own.
    // BuildOrder takes its payment from the same three places.
    return {Workshop(storage).Capacity(), storage.WeedCakeBalance->Amount, storage.WeedWineBalance->Amount};
}

FestivalMaterials FestivalOrderSo::GetCapacity() const {
    const StorageDataSo& storage = links.globalData.StorageDataSo;
    return {static_cast<double>(Workshop(storage).MaxCapacity), storage.WeedCakeBalance->MaxAmount,
            storage.WeedWineBalance->MaxAmount};
}

void FestivalOrderSo::ResetFestivalMaxCapacity() {
    const StorageDataSo& storage = links.globalData.StorageDataSo;
    // One manager's row sets all three limits, so they are updated together. The amounts held are
    // not touched here.
    const ManagerFestivalDataObject& row = ManagerRow(MANAGER_WORKSHOP_5);
    Workshop(storage).ResetMaxCapacity(row.FestivalWeedProductCapacity);
    storage.WeedCakeBalance->MaxAmount = static_cast<double>(row.FestivalWeedCakeCapacity);
    storage.WeedWineBalance->MaxAmount = static_cast<double>(row.FestivalWeedWineCapacity);
}

int FestivalOrderSo::GetWeedProductIconId() const {
    const MachineData& machines = *links.globalData.StorageDataSo.MachineData;
    // The bag stays until both the bagging and the bottling machine are built, even if the
    // cigarette machine already is.
    if (!machines.At(MACHINE_TYPE::BAGGING_1).IsBuilt || !machines.At(MACHINE_TYPE::BOTTLING_1).IsBuilt)
        return kBagIcon;
    return machines.At(MACHINE_TYPE::CIGARETTE_1).IsBuilt ? kCigaretteIcon : kBottleIcon;
}

bool FestivalOrderSo::TryOpenMaterialOffer() {
    MaterialOfferData& offer = *links.globalData.StorageDataSo.MaterialOfferData;
    const std::string today = ToIntervalDateString(links.clock.LocalNow());
    // The offer opens at most once per date string, which is made from local time, whereas the
    // interval below is set on the game clock.
    if (offer.ShowedDateId == today) return false;
    offer.ShowedDateId = today;
    offer.SetActivityInterval(links.clock.Now(), links.clock.Now() + CommonType::MATERIAL_OFFER_SHOW_DURATION);
    return true;
}

bool FestivalOrderSo::CheckCouldShowPackage() const {
    const GuideData& guide = *links.globalData.StorageDataSo.GuideData;
    return guide.IsEnterSmallTown && guide.IsUnlocked(GUIDE_STEP::STEP_SMALL_TOWN_1);
}

}  // namespace merrodale
