/*
 * Decides which festival types the player may hold and turns clips into blueprint levels, with the
 * progress kept in the saved FestivalData. Clips enter through RandomClip, which adds them to that
 * data round by round, and leave through CompoundClips, which spends a set together with hire and
 * building cards and raises the level by one. IsUnlockedByTimes gates both paths, so a type whose
 * condition fails neither yields clips nor levels up. Both raise festivalClipUpdateSE after
 * changing the data, so listeners read the new state.
 */
#include "modes/festival/festival_so.h"

#include <algorithm>

#include "commerce/shop/shop_data.h"
#include "engine/content/text_table.h"
#include "engine/core/random.h"
#include "infrastructure/analytics/event_log_manager.h"
#include "infrastructure/config/global_config_data_manager.h"
#include "infrastructure/global_data_manager.h"
#include "modes/festival/festival_data.h"
#include "modes/festival/festival_data_so.h"

namespace merrodale {

namespace {

constexpr int kOrdersForSecondType = 3;
constexpr int kOrdersForThirdType = 8;

constexpr int maxCount = 3;      // of one clip in a draw; also how far a slot may run ahead of its set
constexpr int maxGiveCount = 5;  // of all the clips in a draw

}  // namespace

FestivalSo::FestivalSo(GlobalDataManager& globalData, const GlobalConfigDataManager& config, Random& random,
                       const TextTable& texts, EventLogManager& eventLog, Channel<>& festivalClipUpdateSE,
                       Channel<>& balanceUpdatedSE)
    : globalData(globalData),
      config(config),
      random(random),
      texts(texts),
      eventLog(eventLog),
      festivalClipUpdateSE(festivalClipUpdateSE),
      balanceUpdatedSE(balanceUpdatedSE) {}

// The playable types are a prefix of the enum, so a new one has to stand before those not offered,
// and MAX_FESTIVAL may not exceed the enum's size.
std::span<const FESTIVAL_ORDER_TYPE> FestivalSo::PlayableTypes() {
    return std::span(EnumValues<FESTIVAL_ORDER_TYPE>()).first(CommonType::MAX_FESTIVAL);
}

FestivalData& FestivalSo::Data() const {
    return *globalData.StorageDataSo.FestivalData;
}

FestivalSo::Unlock FestivalSo::IsUnlockedByTimes(Type type) const {
    if (!Data().FestivalStageStateObject->IsStageDone()) return {false};

    const int ordersDone = Data().FestivalOrderCompletedCount;
    const int ordersNeeded = type == Type::ORDER_2   ? kOrdersForSecondType
                             : type == Type::ORDER_3 ? kOrdersForThirdType
                                                     : 0;
    if (ordersDone < ordersNeeded)
        return {false, texts.Translate("festival_tip_17", Format("{0}/{1}", ordersDone, ordersNeeded))};

    // The package waives only the level; the finished site is still required, as checked above.
    if (type == Type::ORDER_4 && globalData.StorageDataSo.ShopData->isBuySmallTownPackage) return {true};
    const int levelNeeded = config.GetFestivalDataSo().FestivalDataObjects.at(ToInt(type)).NeedRebuildTime;
    if (globalData.GetGameLevel() < levelNeeded)
        return {false, texts.Translate("festival_tip_unlock_rebuild_time", levelNeeded)};
    return {true};
}

bool FestivalSo::IsUnlockedByClip(Type type) const {
    return Data().FestivalLevelDic.Contains(type);
}

FestivalSo::Unlock FestivalSo::IsUnlocked(Type type) const {
    const Unlock byTimes = IsUnlockedByTimes(type);
    // byTimes serves two results: a failed condition with its own reason, or full success once the
    // blueprint exists too.
    if (!byTimes.unlocked || IsUnlockedByClip(type)) return byTimes;
    return {false, texts.Translate("festival_tip_unlock_need_clip")};
}

void FestivalSo::CheckFestivalUnLockByTimeState() {
    for (const Type type : EnumValues<Type>()) {
        // The |= keeps a record once made, even if the condition no longer holds later.
        Data().OpenFestivalByTimeDic.FindOrAdd(type) |= IsUnlockedByTimes(type).unlocked;
    }
}

int FestivalSo::GetFestivalLevel(Type type) const {
    return IsUnlockedByTimes(type).unlocked ? Data().FestivalLevelDic.GetOr(type, 0) : 0;
}

bool FestivalSo::IsMaxLevel(int level) const {
    return level >= std::ssize(config.GetFestivalDataSo().FestivalDataBlueprintObject);
}

int FestivalSo::GetStar(Type type) const {
    return config.GetFestivalDataSo().Stars.at(ToInt(type));
}

// The current level is the row index, so row 0 prices the step from 0 to 1. With ten rows, level 9
// reads the last one and level 10 would be out of range, so callers rule out IsMaxLevel first.
const FestivalDataBlueprintObject& FestivalSo::NextBlueprint(Type type) const {
    return config.GetFestivalDataSo().FestivalDataBlueprintObject.at(GetFestivalLevel(type));
}

bool FestivalSo::CheckFestivalClipCompoundPrice(const FestivalDataBlueprintObject& row) const {
    const StorageDataSo& storage = globalData.StorageDataSo;
    return storage.HireCardBalance->CanDecrAmount(row.LevelUpNeedHireCard) &&
           storage.BuildingCardBalance->CanDecrAmount(row.LevelUpNeedBuildCard);
}

bool FestivalSo::CheckCouldCompound(Type type) const {
    return IsUnlockedByTimes(type).unlocked && !IsMaxLevel(GetFestivalLevel(type)) && Data().GetSmallCount(type) >= 1 &&
           CheckFestivalClipCompoundPrice(NextBlueprint(type));
}

bool FestivalSo::CheckAllBlueprintTip() const {
    return std::ranges::any_of(PlayableTypes(), [this](Type type) { return CheckCouldCompound(type); });
}

void FestivalSo::CompoundClips(Type type) {
    if (!CheckCouldCompound(type)) return;
    // The row is chosen before the level goes up; afterwards NextBlueprint would return the price
    // of the following level.
    const FestivalDataBlueprintObject& price = NextBlueprint(type);
    Data().UseChips(type);
    globalData.StorageDataSo.HireCardBalance->DecrAmount(price.LevelUpNeedHireCard);
    globalData.StorageDataSo.BuildingCardBalance->DecrAmount(price.LevelUpNeedBuildCard);
    // The first compounding creates the entry, which is what IsUnlockedByClip looks for.
    ++Data().FestivalLevelDic.FindOrAdd(type);
    globalData.IncrPassTask("level_up_blue_print");
    eventLog.EventLog(Format("blueprint_{0}_upgrade", type));
    festivalClipUpdateSE.Raise();
    balanceUpdatedSE.Raise();
}

/// Every clip id that may still be drawn, with the most of it that the player could use.
OrderedMap<int, int> FestivalSo::DrawableClips(const std::vector<RandomData>& drawn) const {
    OrderedMap<int, int> caps;
    for (const Type type : PlayableTypes()) {
        if (!IsUnlockedByTimes(type).unlocked) continue;
        const auto* slots = Data().Chips.Find(type);
        const int levelsLeft = FestivalData::maxLevel - Data().FestivalLevelDic.GetOr(type, 0);
        // With 10 levels left and GetSmallCount at 2, wanted is 5: a slot holding 4 gets a cap of
        // 1, one holding 2 gets 3, and one holding 5 is left out.
        const int wanted = std::min(levelsLeft, Data().GetSmallCount(type) + maxCount);
        for (int slot = 0; slot < FestivalData::kClipSlots; ++slot) {
            const int clipId = ToInt(type) * kClipIdsPerType + slot;
            const int cap = slots ? std::min(maxCount, wanted - slots->GetOr(slot, 0)) : maxCount;
            if (cap >= 1 && std::ranges::count(drawn, clipId, &RandomData::Type) == 0) caps.Set(clipId, cap);
        }
    }
    return caps;
}

std::vector<RandomData> FestivalSo::RandomClip() {
    std::vector<RandomData> drawn;
    int given = 0;
    for (int round = 0; round < 3; ++round) {
        // Worked out anew each round, because AddChips below changes the counts and a clip already
        // drawn must not come up twice.
        const OrderedMap<int, int> caps = DrawableClips(drawn);
        if (caps.empty()) break;
        const auto [clipId, cap] = random.Pick(caps);
        const int most = std::min(maxGiveCount - given, cap);
        if (most < 1) break;

        // The first round always gives something, and the last tops the draw up to three, past the cap if need be.
        const int least = round == 0 ? 1 : round == 1 ? 0 : std::max(0, maxCount - given);
        // By the last round given is at least 1, so least is at most 2 and can pass most by only
        // 1: with given 1 and cap 1, most + 1 grants 2, which makes three in all.
        const int count = least <= most ? random.IntBetween(least, most) : most + 1;
        // An empty second round is not recorded, so its clip may be picked again in the third.
        if (count < 1) continue;
        drawn.push_back({clipId, count});
        given += count;
        Data().AddChips(static_cast<Type>(clipId / kClipIdsPerType), clipId % kClipIdsPerType, count);
    }
    festivalClipUpdateSE.Raise();
    return drawn;
}

}  // namespace merrodale
