#include "commerce/rewards/box_reward_so.h"

#include <algorithm>
#include <span>

#include "engine/core/random.h"
#include "factory/income/income_so.h"
#include "infrastructure/common_type/manager_tables.h"
#include "infrastructure/common_type/reward_kinds.h"
#include "infrastructure/global_data_manager.h"
#include "infrastructure/save/game_data.h"
#include "modes/festival/festival_so.h"
#include "modes/small_town/small_town_data.h"
#include "progression/managers/manager_data.h"
#include "progression/managers/manager_so.h"

namespace merrodale {

namespace {

constexpr int REWARD_MAX_COUNT = 3;

constexpr int minAdministrator = 2;
constexpr int maxAdministrator = 3;
constexpr int kPromisedClips = 3;
constexpr double kCoinsPerMissingAdministrator = 400;
constexpr double kCoinsPerMissingClip = 300;

/// Of the price at which the exchange sells the same cards.
constexpr int kCompensationPercent = 80;

}  // namespace

BoxRewardSo::BoxRewardSo(const AssetLibrary& assets, GlobalDataManager& globalData, const IncomeSo& incomeSo,
                         const ManagerSo& managerSo, FestivalSo& festivalSo, Random& random,
                         Channel<>& balanceUpdatedSE)
    : table(assets),
      globalData(globalData),
      incomeSo(incomeSo),
      managerSo(managerSo),
      festivalSo(festivalSo),
      random(random),
      balanceUpdatedSE(balanceUpdatedSE) {}

OpenBox BoxRewardSo::Open(std::string_view boxId) {
    OpenBox box;
    box.kind = table.Find(boxId);
    if (!box.kind) return box;
    if (box.kind->Contents == BoxContents::Managers) {
        box.itemCount = REWARD_MAX_COUNT;
    } else {
        box.drawn =
            box.kind->Contents == BoxContents::Clips ? festivalSo.RandomClip() : CreateAndSendAdministratorReward();
        box.itemCount = static_cast<int>(box.drawn.size());
    }
    return box;
}

BoxItem BoxRewardSo::TakeItem(OpenBox& box) {
    const BoxObject& kind = *box.kind;
    const int index = box.currentRewardCount++;
    if (kind.Contents != BoxContents::Managers) {
        const auto [id, count] = box.drawn.at(index);
        if (kind.Contents == BoxContents::Administrators)
            return AdministratorCards{static_cast<SMALL_TOWN_ADMINISTRATOR_TYPE>(id), count};
        return BlueprintClips{static_cast<FESTIVAL_ORDER_TYPE>(id / FestivalSo::kClipIdsPerType),
                              id % FestivalSo::kClipIdsPerType, count};
    }
    if (box.ItemsLeft() > 0) return DrawCards(kind, kind.Cards);
    if (kind.BonusCards.Max > 0 && random.IntBetween(0, 2) == 0) return DrawCards(kind, kind.BonusCards);
    return CreateAndSendReward(kind.CoinSeconds, kind.HireCards.Min, kind.HireCards.Max,
                               random.IntBetween(kind.Diamonds.Min, kind.Diamonds.Max));
}

BoxItem BoxRewardSo::DrawCards(const BoxObject& kind, BoxObject::Range range) {
    const ManagerCards cards = CreateAndSendManagerReward(range.Min, range.Max, kind.ManagerGroup);
    if (cards.added) return cards;
    return CreateAndSendReward(0, 0, 0, Compensation(cards));
}

double BoxRewardSo::TopUp(const OpenBox& box) {
    if (!box.kind || box.kind->Contents == BoxContents::Managers) return 0;
    int total = 0;
    for (const RandomData& item : box.drawn) {
        total += item.Count;
    }
    const double coins = box.kind->Contents == BoxContents::Clips
                             ? (kPromisedClips - total) * kCoinsPerMissingClip
                             : (minAdministrator - total) * kCoinsPerMissingAdministrator;
    if (coins <= 0) return 0;
    globalData.IncrSmallTownBalance(coins);
    balanceUpdatedSE.Raise();
    return coins;
}

std::vector<MANAGER_TYPE> BoxRewardSo::Candidates(std::string_view group) const {
    using enum MANAGER_TYPE;
    std::vector<MANAGER_TYPE> candidates;
    const auto addUnlocked = [&](std::span<const MANAGER_TYPE> managers) {
        std::ranges::copy_if(managers, std::back_inserter(candidates),
                             [this](MANAGER_TYPE type) { return managerSo.CheckIsUnlock(type).isUnlocked; });
        if (candidates.empty()) candidates.push_back(managers.front());
    };

    if (group == CommonType::REWARD_SALE_MANAGER) {
        addUnlocked(CommonType::MANAGER_SALE_TYPES);
    } else if (group == CommonType::REWARD_CARNIVAL_MANAGER) {
        addUnlocked(CommonType::MANAGER_FESTIVAL_TYPES);
    } else if (group == CommonType::REWARD_SUPER_MANAGER) {
        candidates = {MANAGER_SUPER_1, MANAGER_SUPER_2, MANAGER_SUPER_3};
        addUnlocked(std::span(CommonType::MANAGER_SUPER_TYPES).subspan(candidates.size()));
    } else {
        candidates = {MANAGER_DIVER_1};
        addUnlocked(CommonType::MANAGER_PRODUCTION_TYPES);
        addUnlocked(std::array{MANAGER_DIVER_2});
    }
    return candidates;
}

ManagerCards BoxRewardSo::CreateAndSendManagerReward(int minRandomCount, int maxRandomCount, std::string_view group) {
    const int count = random.IntBetween(minRandomCount, maxRandomCount);
    const std::vector<MANAGER_TYPE> candidates = Candidates(group);
    return SendManagerCards(random.Pick(candidates), count);
}

ManagerCards BoxRewardSo::SendManagerCards(MANAGER_TYPE type, int count) {
    ManagerStateObject& manager = managerSo.State(type);
    if (manager.IsFullLevel()) return {type, count, false};
    manager.SummonCardCount += count;
    return {type, count, true};
}

double BoxRewardSo::Compensation(const ManagerCards& cards) {
    const double worth = static_cast<double>(cards.count) *
                         CommonType::MANAGER_TAG_PER_SUMMON_CARD_COST(CommonType::MANAGER_TAG_MAP(cards.type));
    return worth * kCompensationPercent / 100;
}

PlainReward BoxRewardSo::CreateAndSendReward(int coinTimeSeconds, int minHireCard, int maxHireCard,
                                             double diamondCount) {
    PlainReward reward;
    if (diamondCount > 0) {
        reward = {CommonType::REWARD_DIAMOND, diamondCount};
        globalData.StorageDataSo.DiamondBalance->IncrAmount(reward.amount);
    } else if (random.IntBetween(0, 1) == 1) {
        reward = {CommonType::REWARD_HIRE_CARD, static_cast<double>(random.IntBetween(minHireCard, maxHireCard))};
        globalData.IncrHireCardBalance(reward.amount);
    } else {
        reward = {CommonType::REWARD_COIN, incomeSo.GetCurrentTotalIncomePerSecond() * coinTimeSeconds};
        globalData.StorageDataSo.CoinBalance->IncrAmount(reward.amount);
    }
    balanceUpdatedSE.Raise();
    return reward;
}

std::vector<RandomData> BoxRewardSo::CreateAndSendAdministratorReward() {
    SmallTownData& town = *globalData.StorageDataSo.SmallTownData;
    std::vector<RandomData> drawn;
    if (!town.CheckOpenSmallTown()) return drawn;

    const auto draw = [&](int least, int most) {
        const auto administrator = AdministratorOf(random.Pick(town.OpenSmallTownTypes));
        const int count = random.IntBetween(least, most);
        town.AdministratorStates.At(administrator)->SummonCardCount += count;
        if (count > 0) drawn.push_back({ToInt(administrator), count});
        return count;
    };
    const int first = draw(1, maxAdministrator);
    draw(std::max(minAdministrator - first, 0), maxAdministrator - first);
    return drawn;
}

std::vector<WaitingBox>& BoxRewardSo::WaitingBoxes() const {
    return globalData.StorageDataSo.GameData->WaitingBoxes;
}

}  // namespace merrodale
