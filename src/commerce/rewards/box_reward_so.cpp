/*
 * Decides what a box holds, keeps the line of waiting boxes in the saved game, and pays the
 * prizes. A draw settles every amount once and stores it in the box; TakeItem then hands out one
 * prize per call, paying manager cards and plain rewards at that moment, while town prizes were
 * credited by the draw. NextBox and RemoveNextBox choose by the same rule, so a removal drops the
 * box last looked at as long as neither the line nor the world has changed in between.
 */
#include "commerce/rewards/box_reward_so.h"

#include <algorithm>
#include <span>

#include "engine/core/numbers.h"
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

// Items in a manager box. The loop in Draw starts at 1 and so adds two lots of cards; the third
// item is bonus cards or a plain reward.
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

// Does not touch the line. An id that the table lacks gives a drawn box without items. Manager
// boxes credit nothing here but town boxes do, so drawing one again would give its prizes twice.
WaitingBox BoxRewardSo::Draw(std::string_view boxId) {
    WaitingBox box{.BoxId = std::string(boxId), .IsDrawn = true, .IsWestWorld = globalData.IsInWestWorld()};
    const BoxObject* kind = table.Find(boxId);
    if (!kind) return box;
    if (kind->Contents != BoxContents::Managers) {
        DrawTownBox(*kind, box);
        return box;
    }
    for (int item = 1; item < REWARD_MAX_COUNT; ++item) {
        box.Items.push_back(DrawCards(*kind, kind->Cards));
    }
    if (kind->BonusCards.Max > 0 && random.IntBetween(0, 2) == 0) {
        box.Items.push_back(DrawCards(*kind, kind->BonusCards));
    } else {
        // The diamonds are drawn first, and any positive number of them settles the item;
        // DrawPlain looks at coins and hire cards only when it is zero.
        box.Items.push_back(DrawPlain(kind->CoinSeconds, kind->HireCards.Min, kind->HireCards.Max,
                                      random.IntBetween(kind->Diamonds.Min, kind->Diamonds.Max)));
    }
    return box;
}

/// The town's boxes give everything as they are drawn, as the clip draw must, and the page only shows it.
void BoxRewardSo::DrawTownBox(const BoxObject& kind, WaitingBox& box) {
    const bool isClips = kind.Contents == BoxContents::Clips;
    int total = 0;
    for (const auto& [id, count] : isClips ? festivalSo.RandomClip() : CreateAndSendAdministratorReward()) {
        box.Items.push_back(
            {isClips ? BoxPrizeKind::Clips : BoxPrizeKind::AdministratorCards, id, static_cast<double>(count)});
        total += count;
    }
    // Makes up for a short draw: one clip leaves (3 - 1) * 300 = 600 coins, and no administrator
    // cards leave 2 * 400 = 800. Three administrator cards give a negative sum, which pays
    // nothing.
    const double coins = isClips ? (kPromisedClips - total) * kCoinsPerMissingClip
                                 : (minAdministrator - total) * kCoinsPerMissingAdministrator;
    if (coins > 0) {
        box.TopUp = coins;
        globalData.IncrSmallTownBalance(coins);
        balanceUpdatedSE.Raise();
    }
}

BoxPrize BoxRewardSo::DrawCards(const BoxObject& kind, BoxObject::Range range) {
    const int count = random.IntBetween(range.Min, range.Max);
    // Holds at least one manager even when none is unlocked, so there is something to pick.
    const std::vector<MANAGER_TYPE> candidates = Candidates(kind.ManagerGroup);
    return {BoxPrizeKind::ManagerCards, ToInt(random.Pick(candidates)), static_cast<double>(count)};
}

BoxPrize BoxRewardSo::DrawPlain(int coinTimeSeconds, int minHireCard, int maxHireCard, double diamondCount) {
    if (diamondCount > 0) return {BoxPrizeKind::Diamonds, 0, diamondCount};
    if (random.IntBetween(0, 1) == 1) {
        return {BoxPrizeKind::HireCards, 0, static_cast<double>(random.IntBetween(minHireCard, maxHireCard))};
    }
    // The income is read at the draw, so the amount stays the same however long the box waits: 50
    // a second for 600 seconds is 30000.
    return {BoxPrizeKind::Coins, 0, incomeSo.GetCurrentTotalIncomePerSecond() * coinTimeSeconds};
}

BoxItem BoxRewardSo::TakeItem(WaitingBox& box) {
    // Moves the box on as it reads, so each call gives the next prize. The caller checks ItemsLeft
    // first, as at() throws past the end.
    const BoxPrize& prize = box.Items.at(box.ItemsShown++);
    switch (prize.Kind) {
        case BoxPrizeKind::AdministratorCards:
            return AdministratorCards{static_cast<SMALL_TOWN_ADMINISTRATOR_TYPE>(prize.Type),
                                      SaturatingCast(prize.Amount)};
        // One number carries both parts of a clip's id. If there were 10 ids per type, 23 would
        // mean type 2, slot 3.
        case BoxPrizeKind::Clips:
            return BlueprintClips{static_cast<FESTIVAL_ORDER_TYPE>(prize.Type / FestivalSo::kClipIdsPerType),
                                  prize.Type % FestivalSo::kClipIdsPerType, SaturatingCast(prize.Amount)};
        default: return Pay(prize);
    }
}

BoxItem BoxRewardSo::Pay(const BoxPrize& prize) {
    PlainReward reward;
    switch (prize.Kind) {
        case BoxPrizeKind::ManagerCards: {
            const ManagerCards cards =
                SendManagerCards(static_cast<MANAGER_TYPE>(prize.Type), SaturatingCast(prize.Amount));
            // No balance has changed in this case, so the update signal is skipped. A manager at
            // full level falls through to diamonds instead.
            if (cards.added) return cards;
            reward = {CommonType::REWARD_DIAMOND, Compensation(cards)};
            globalData.StorageDataSo.DiamondBalance->IncrAmount(reward.amount);
            break;
        }
        case BoxPrizeKind::Diamonds:
            reward = {CommonType::REWARD_DIAMOND, prize.Amount};
            globalData.StorageDataSo.DiamondBalance->IncrAmount(reward.amount);
            break;
        case BoxPrizeKind::HireCards:
            reward = {CommonType::REWARD_HIRE_CARD, prize.Amount};
            globalData.IncrHireCardBalance(reward.amount);
            break;
        // Coins. Town prizes do not get here from TakeItem, which handles them itself.
        default:
            reward = {CommonType::REWARD_COIN, prize.Amount};
            globalData.StorageDataSo.CoinBalance->IncrAmount(reward.amount);
            break;
    }
    balanceUpdatedSE.Raise();
    return reward;
}

// Gives the first box from the asked source that belongs to the current world, or -1. Boxes of the
// other world or source keep their places and are passed over.
int BoxRewardSo::FindNextBox(bool isPackage) const {
    const bool isInWestWorld = globalData.IsInWestWorld();
    const std::vector<WaitingBox>& line = WaitingBoxes();
    const auto next = std::ranges::find_if(
        line, [&](const WaitingBox& box) { return box.IsPackage == isPackage && box.IsWestWorld == isInWestWorld; });
    return next == line.end() ? -1 : static_cast<int>(next - line.begin());
}

// The pointer leads into the saved line and is good only until a box is added or removed.
WaitingBox* BoxRewardSo::NextBox(bool isPackage) {
    // What an older file left undrawn is drawn now, and saved by the end of the frame, so that no crash can draw it
    // again.
    bool drewOlder = isPackage && QueuePackageBoxes();
    const int index = FindNextBox(isPackage);
    std::vector<WaitingBox>& line = WaitingBoxes();
    if (index >= 0 && !line[index].IsDrawn) {
        // The further boxes of its kind follow it, each drawn in its turn.
        const WaitingBox older = line[index];
        WaitingBox drawn = Draw(older.BoxId);
        // Draw knows neither the source nor the world the box was queued for, so both are carried
        // over.
        drawn.IsWestWorld = older.IsWestWorld;
        drawn.IsPackage = older.IsPackage;
        line[index] = drawn;
        // A count of 2 leaves this box and one undrawn behind it with a count of 1, which in turn
        // leaves one with 0: three boxes in all.
        if (older.ContinueShowTime > 0) {
            WaitingBox rest = older;
            --rest.ContinueShowTime;
            line.insert(line.begin() + index + 1, rest);
        }
        drewOlder = true;
    }
    if (drewOlder) globalData.StorageDataSo.SaveByTheFrameEnd();
    // Looked up by index again, since the insert invalidates earlier pointers.
    return index >= 0 ? &line[index] : nullptr;
}

void BoxRewardSo::RemoveNextBox(bool isPackage) {
    if (const int index = FindNextBox(isPackage); index >= 0) WaitingBoxes().erase(WaitingBoxes().begin() + index);
}

bool BoxRewardSo::QueuePackageBoxes() {
    bool queued = false;
    // Ends only on an empty id, so it relies on GetCurrentBoxId moving on with each call.
    for (std::string boxId = globalData.GetCurrentBoxId(); !boxId.empty(); boxId = globalData.GetCurrentBoxId()) {
        WaitingBox box = Draw(boxId);
        box.IsPackage = true;
        WaitingBoxes().push_back(box);
        queued = true;
    }
    return queued;
}

std::vector<MANAGER_TYPE> BoxRewardSo::Candidates(std::string_view group) const {
    using enum MANAGER_TYPE;
    std::vector<MANAGER_TYPE> candidates;
    const auto addUnlocked = [&](std::span<const MANAGER_TYPE> managers) {
        std::ranges::copy_if(managers, std::back_inserter(candidates),
                             [this](MANAGER_TYPE type) { return managerSo.CheckIsUnlock(type).isUnlocked; });
        // Falls back to the first of the group when nothing is unlocked. A list that already has
        // an entry is left alone.
        if (candidates.empty()) candidates.push_back(managers.front());
    };

    if (group == CommonType::REWARD_SALE_MANAGER) {
        addUnlocked(CommonType::MANAGER_SALE_TYPES);
    } else if (group == CommonType::REWARD_CARNIVAL_MANAGER) {
        addUnlocked(CommonType::MANAGER_FESTIVAL_TYPES);
    } else if (group == CommonType::REWARD_SUPER_MANAGER) {
        // These three are offered whether unlocked or not. The table is then read from its fourth
        // entry, which counts on it beginning with the same three.
        candidates = {MANAGER_SUPER_1, MANAGER_SUPER_2, MANAGER_SUPER_3};
        addUnlocked(std::span(CommonType::MANAGER_SUPER_TYPES).subspan(candidates.size()));
    } else {
        // Also serves any group name not matched above. The first diver needs no unlocking, the
        // second does.
        candidates = {MANAGER_DIVER_1};
        addUnlocked(CommonType::MANAGER_PRODUCTION_TYPES);
        addUnlocked(std::array{MANAGER_DIVER_2});
    }
    return candidates;
}

// Draws and credits in one go, without a box. If the manager is at full level nothing is given,
// and the caller learns it from added.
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
    // Five cards at 20 each are worth 100 and bring 80 diamonds.
    const double worth = static_cast<double>(cards.count) *
                         CommonType::MANAGER_TAG_PER_SUMMON_CARD_COST(CommonType::MANAGER_TAG_MAP(cards.type));
    return worth * kCompensationPercent / 100;
}

PlainReward BoxRewardSo::CreateAndSendReward(int coinTimeSeconds, int minHireCard, int maxHireCard,
                                             double diamondCount) {
    // The get cannot throw: DrawPlain yields diamonds, hire cards or coins, and Pay returns a
    // PlainReward for each of them.
    return std::get<PlainReward>(Pay(DrawPlain(coinTimeSeconds, minHireCard, maxHireCard, diamondCount)));
}

std::vector<RandomData> BoxRewardSo::CreateAndSendAdministratorReward() {
    SmallTownData& town = *globalData.StorageDataSo.SmallTownData;
    std::vector<RandomData> drawn;
    // With the town closed the empty result makes DrawTownBox pay the full top-up.
    if (!town.CheckOpenSmallTown()) return drawn;

    const auto draw = [&](int least, int most) {
        const auto administrator = AdministratorOf(random.Pick(town.OpenSmallTownTypes));
        const int count = random.IntBetween(least, most);
        town.AdministratorStates.At(administrator)->SummonCardCount += count;
        // A draw of no cards is not listed, so the page shows no empty item. The same
        // administrator can be listed twice.
        if (count > 0) drawn.push_back({ToInt(administrator), count});
        return count;
    };
    const int first = draw(1, maxAdministrator);
    // Keeps the sum between 2 and 3: after 1 card the second draw asks for 1 to 2, after 2 for 0
    // to 1, and after 3 for none.
    draw(std::max(minAdministrator - first, 0), maxAdministrator - first);
    return drawn;
}

// Const, yet it gives access to the saved line itself, so changes made through it change the save
// data.
std::vector<WaitingBox>& BoxRewardSo::WaitingBoxes() const {
    return globalData.StorageDataSo.GameData->WaitingBoxes;
}

}  // namespace merrodale
