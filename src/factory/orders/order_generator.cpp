/*
 * Makes up new orders from the present state of the factory. MakeOffers draws three offers and
 * gives each a product, a size based on stock, a customer and a kind of pay: a box for a VIP, cake
 * or liquor for a festival offer, coins and hire cards otherwise. MakeBigOrder sizes the
 * workshop's order by the festival's stage. The orders are returned, not stored, but making offers
 * does change the saved history of festival rewards.
 */
#include "factory/orders/order_generator.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/core/numbers.h"
#include "engine/core/random.h"
#include "factory/income/income_so.h"
#include "factory/machines/machine_data.h"
#include "factory/orders/order_data.h"
#include "factory/orders/order_data_so.h"
#include "factory/orders/product_lines.h"
#include "factory/stores/zone_store_data.h"
#include "infrastructure/config/global_config_data_manager.h"
#include "infrastructure/global_data_manager.h"
#include "infrastructure/save/storage_data_so.h"
#include "infrastructure/scene_state.h"
#include "modes/festival/festival_data.h"

namespace merrodale {
namespace {

constexpr int kVipPercent = 15;
constexpr size_t kFestivalHistory = 3;
constexpr int kBigOrderNeedBetweenStages = 10;

bool IsFull(const BaseAmount& balance) {
    return balance.Amount >= balance.MaxAmount;
}

FESTIVAL_STAGE FestivalStage(const StorageDataSo& storage) {
    return storage.FestivalData->FestivalStageStateObject->stage;
}

// Writes all three targets, so that no count for another product lingers in the sum that
// GetTargetCount takes.
void SetTarget(OrderObject& offer, int product, int count) {
    offer.OrderTypeIndex = product;
    offer.TargetWeedBagCount = product == 0 ? count : 0;
    offer.TargetWeedBottleCount = product == 1 ? count : 0;
    offer.TargetWeedCigaretteCount = product == 2 ? count : 0;
}

}  // namespace

OrderGenerator::OrderGenerator(StorageDataSo& storage, GlobalConfigDataManager& config, GlobalDataManager& globalData,
                               const SceneState& sceneState, IncomeSo& incomeSo, Random& random)
    : storage(storage),
      config(config),
      globalData(globalData),
      sceneState(sceneState),
      incomeSo(incomeSo),
      random(random) {}

std::vector<std::shared_ptr<OrderObject>> OrderGenerator::MakeOffers() {
    const OrderDataSo& tuning = config.GetOrderDataSo();
    const Sizes leastCounts{tuning.OrderGuestBagCountMin, tuning.OrderGuestBottleCountMin,
                            tuning.OrderGuestCigaretteCountMin};
    // Starts at 1 because 0 is kept for the VIP. Each offer takes one portrait out, so three
    // offers need a kPortraitCount of at least 4.
    std::vector<int> portraits(kPortraitCount - 1);
    std::iota(portraits.begin(), portraits.end(), 1);
    const bool hasVip = random.IntBetween(0, 99) < kVipPercent;
    std::optional<int> firstProduct;

    std::vector<std::shared_ptr<OrderObject>> offers;
    for (int i = 0; i < OrderData::kOfferCount; ++i) {
        Sizes sizes = DrawSizes(false);
        const int product = DrawProduct(firstProduct);
        // The second offer alone can be a festival one and the first alone a VIP's, so the two
        // kinds of pay never meet in one offer.
        const FestivalReward festivalReward = i == 1 ? GetCarnivalRewardIsCake() : kNoFestivalReward;
        const bool isFestival = festivalReward != kNoFestivalReward;
        if (isFestival) sizes = DrawSizes(true);
        const int count = std::max(sizes[product], leastCounts[product]);

        auto offer = std::make_shared<OrderObject>();
        SetTarget(*offer, product, storage.OrderData->IsRandomOrder ? count : 1);
        offer->IsGiveCarnivalReward = isFestival;
        if (festivalReward == kCake) offer->RewardWeedCakeBalance = DrawFestivalPay(kCake, count);
        if (festivalReward == kLiquor) offer->RewardWeedLiquorBalance = DrawFestivalPay(kLiquor, count);

        const int portrait = random.Pick(portraits);
        offer->IsVip = offer->IsBoxReward = i == 0 && hasVip;
        offer->AvatarId = offer->IsVip ? 0 : portrait;
        std::erase(portraits, portrait);

        // Has to follow SetTarget, since coins and hire cards are worked out from the targets.
        if (!offer->IsVip && !isFestival) SetCoinsAndHireCards(*offer);
        // A festival offer goes to the front, so the list then holds the second, first and third
        // offers made, and a VIP's stands at index 1.
        offers.insert(isFestival ? offers.begin() : offers.end(), std::move(offer));
    }
    return offers;
}

OrderGenerator::Sizes OrderGenerator::DrawSizes(bool isFestival) {
    const OrderDataSo& tuning = config.GetOrderDataSo();
    using Range = std::pair<float, float>;
    const Range festivalRange{tuning.NormalOrderWithFestivalRewardWeedMinCofficient,
                              tuning.NormalOrderWithFestivalRewardWeedMaxCofficient};
    const Range ranges[] = {
        {tuning.OrderGuestBagCountMinCoefficient, tuning.OrderGuestBagCountMaxCoefficient},
        {tuning.OrderGuestBottleCountMinCoefficient, tuning.OrderGuestBottleCountMaxCoefficient},
        {tuning.OrderGuestCigaretteCountMinCoefficient, tuning.OrderGuestCigaretteCountMaxCoefficient},
    };
    Sizes sizes{};
    for (size_t product = 0; product < sizes.size(); ++product) {
        const auto [least, most] = isFestival ? festivalRange : ranges[product];
        const double stock = storage.ZoneStoreData->At(kProductLines[product].stock).Capacity();
        // A stock of 200 and a draw of 0.25 give 50. An empty stock gives 0, which MakeOffers
        // lifts to the product's minimum.
        sizes[product] = SaturatingCast(stock * random.FloatBetween(least, most));
    }
    return sizes;
}

/// Later offers never repeat the first one's product, so there is always a choice.
int OrderGenerator::DrawProduct(std::optional<int>& firstProduct) {
    if (!storage.MachineData->At(MACHINE_TYPE::BOTTLING_1).IsBuilt) return 0;
    const int productCount = NewestProduct(*storage.MachineData) + 1;
    const int product = random.IntBetween(0, productCount - 1);
    // Tested before firstProduct is set, so the first draw cannot collide with itself. With three
    // products and a first of 2, another 2 wraps round to 0, which therefore answers two of the
    // three possible draws. The two later offers may still share a product.
    if (product == firstProduct) return (product + 1) % productCount;
    if (!firstProduct) firstProduct = product;
    return product;
}

/// While both balances have room, no four festival offers in a row pay the same kind.
OrderGenerator::FestivalReward OrderGenerator::GetCarnivalRewardIsCake() {
    if (FestivalStage(storage) < FESTIVAL_STAGE::STAGE_DONE || sceneState.isInWestWorld) return kNoFestivalReward;
    const bool isCakeFull = IsFull(*storage.WeedCakeBalance);
    const bool isLiquorFull = IsFull(*storage.WeedWineBalance);
    // When one kind alone has room, it is given without being recorded, so the history holds just
    // the kinds that were drawn.
    if (isCakeFull) return isLiquorFull ? kNoFestivalReward : kLiquor;
    if (isLiquorFull) return kCake;

    std::vector<int>& history = storage.OrderData->festivalRewardType;
    int kind = random.IntBetween(0, 1);
    // After 0, 0, 0 another 0 is turned into 1, and the history starts again with that single 1.
    if (history.size() >= kFestivalHistory && std::ranges::count(history, kind) == std::ssize(history)) {
        history.clear();
        kind = 1 - kind;
    }
    history.push_back(kind);
    while (history.size() > kFestivalHistory)
        history.erase(history.begin());
    // Relies on kCake being 0 and kLiquor being 1, the numbers kept in the history.
    return static_cast<FestivalReward>(kind);
}

int OrderGenerator::DrawFestivalPay(FestivalReward reward, int count) {
    const OrderDataSo& tuning = config.GetOrderDataSo();
    const float perUnit =
        reward == kCake
            ? random.FloatBetween(tuning.NormalOrderCakeRewardMinCofficient, tuning.NormalOrderCakeRewardMaxCofficient)
            : random.FloatBetween(tuning.NormalOrderWindRewardMinCofficient, tuning.NormalOrderWindRewardMaxCofficient);
    const int least = reward == kCake ? tuning.BigOrderCakeMinCount : tuning.BigOrderLiquorMinCount;
    // The minimum applies before the manager's bonus, and the bonus rounds up. At 0.5 for a unit,
    // 20 units pay 10, and a bonus of 0.25 turns that into 12.5 and then 13.
    const int pay = std::max(SaturatingCast(perUnit * static_cast<float>(count)), least);
    return SaturatingCast(std::ceil((1 + globalData.GetSuperManagerCakeAndWeedIncr()) * pay));
}

void OrderGenerator::SetCoinsAndHireCards(OrderObject& offer) {
    const OrderDataSo& tuning = config.GetOrderDataSo();
    const double minutesOfIncome = tuning.OrderGuestBagRewardCoefficient * offer.TargetWeedBagCount +
                                   tuning.OrderGuestBottleRewardCoefficient * offer.TargetWeedBottleCount +
                                   tuning.OrderGuestCigaretteRewardCoefficient * offer.TargetWeedCigaretteCount;
    // Income comes per second, so 60 makes it a minute's worth. At 10 a second and 0.5 minutes a
    // bag, 20 bags are worth 10 minutes, or 6000 coins, before the bonus and a swing of up to a
    // tenth either way.
    offer.RewardCoinAmount = incomeSo.GetCurrentTotalIncomePerSecond() * 60 *
                             (1 + globalData.GetSmallTownNormalOrderCoiEarningsEffect()) * minutesOfIncome *
                             random.FloatBetween(0.9f, 1.1f);
    // At 8 units to a card, 24 units pay 3 cards, unless the minimum is higher.
    offer.RewardHireCardAmount = std::max(SaturatingCast(offer.GetTargetCount() / tuning.OrderGuestHireCardCofficient),
                                          tuning.OrderGuestHireCardMin);
}

BigOrderObject OrderGenerator::MakeBigOrder() {
    return {.NeedType = NewestProduct(*storage.MachineData), .NeedWeedCount = BigOrderNeed()};
}

int OrderGenerator::BigOrderNeed() {
    const OrderDataSo& tuning = config.GetOrderDataSo();
    const ZoneStoreStateObject& workshop = storage.ZoneStoreData->At(ZONE_STORE_TYPE::ZONE_STORE_WORKSHOP_WEED);
    switch (FestivalStage(storage)) {
        // This may be negative: a need of 100 with 120 in store gives -20, and such an order
        // counts as full from the start.
        case FESTIVAL_STAGE::STAGE_1: return tuning.BigOrderFirstNeed - SaturatingCast(workshop.Capacity());
        case FESTIVAL_STAGE::STAGE_2: return tuning.BigOrderSecondNeed - SaturatingCast(workshop.Capacity());
        case FESTIVAL_STAGE::STAGE_DONE: {
            const float share = random.FloatBetween(tuning.BigOrderMinCoefficient, tuning.BigOrderMaxCoefficient);
            const int wanted = SaturatingCast(static_cast<float>(workshop.MaxCapacity) * share);
            const int room = SaturatingCast(static_cast<double>(workshop.MaxCapacity) - workshop.Capacity());
            // With a MaxCapacity of 500 and a share of 0.4, 200 are wanted; if 350 are already
            // held, the room cuts that to 150. A workshop filled exactly to its limit leaves a
            // need of 0.
            return wanted < 0 ? 0 : std::min(wanted, room);
        }
        default: return kBigOrderNeedBetweenStages;
    }
}

}  // namespace merrodale
