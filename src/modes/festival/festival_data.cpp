/*
 * Keeps the rules of the festival's saved progress: the stages of the site, the levels of the
 * blueprints and the clips held. The site is moved on by the SetAs calls, which take the time from
 * their caller. A build counts as over when its stored countdown is at zero, so the countdown has
 * to be refreshed before a finished build can be closed. Clips are counted by slot, and a set is
 * one clip from each slot.
 */
#include "modes/festival/festival_data.h"

#include <algorithm>
#include <limits>

#include "infrastructure/save/saved_range.h"

namespace merrodale {

void FestivalStageStateObject::SetAsStage1() {
    if (stage == FESTIVAL_STAGE::STAGE_0) stage = FESTIVAL_STAGE::STAGE_1;
}

void FestivalStageStateObject::SetAsStage1Build(std::int64_t now) {
    if (stage != FESTIVAL_STAGE::STAGE_1) return;
    stage = FESTIVAL_STAGE::STAGE_1_BUILD;
    buildEndTimestamp = now + Stage1BuildDuration;
    // The countdown is set along with the end time, so that a finish asked for before the next
    // refresh doesn't find the old zero.
    BuildCountDown = Stage1BuildDuration;
}

void FestivalStageStateObject::SetAsStage2() {
    if (stage == FESTIVAL_STAGE::STAGE_1_BUILD && BuildCountDown <= 0) stage = FESTIVAL_STAGE::STAGE_2;
}

void FestivalStageStateObject::SetAsStage2Build(std::int64_t now) {
    if (stage != FESTIVAL_STAGE::STAGE_2) return;
    stage = FESTIVAL_STAGE::STAGE_2_BUILD;
    buildEndTimestamp = now + Stage2BuildDuration;
    BuildCountDown = Stage2BuildDuration;
}

void FestivalStageStateObject::SetAsStageDone() {
    if (stage == FESTIVAL_STAGE::STAGE_2_BUILD && BuildCountDown <= 0) stage = FESTIVAL_STAGE::STAGE_DONE;
}

void FestivalStageStateObject::SpeedUpBuild(std::int64_t seconds, std::int64_t now) {
    // Only the end moves here. The stage stays as it is until SetAsStage2 or SetAsStageDone finds
    // the countdown used up.
    buildEndTimestamp -= seconds;
    ResetBuildCountDown(now);
}

float FestivalStageStateObject::GetBuildingProcess() const {
    if (stage != FESTIVAL_STAGE::STAGE_1_BUILD && stage != FESTIVAL_STAGE::STAGE_2_BUILD) return 0;
    const std::int64_t duration = stage == FESTIVAL_STAGE::STAGE_1_BUILD ? Stage1BuildDuration : Stage2BuildDuration;
    // With 150 of 600 seconds left this gives 0.75. The clamp covers a countdown that is below
    // zero or longer than the step.
    return std::clamp(static_cast<float>(duration - BuildCountDown) / static_cast<float>(duration), 0.0f, 1.0f);
}

void FestivalStageStateObject::Serialize(Archive& archive) {
    ARCHIVE(archive, stage);
    ARCHIVE_WITHIN(archive, kSavedSeconds, buildEndTimestamp);
    ARCHIVE_COUNT_DOWNS(archive, BuildCountDown);
}

// A new game holds the blueprints up to ORDER_3 at level 1, but has only ORDER_1 marked as open.
// The comparison relies on the order of the enum's values.
FestivalData::FestivalData() : FestivalStageStateObject(std::make_shared<merrodale::FestivalStageStateObject>()) {
    for (const auto type : EnumValues<FESTIVAL_ORDER_TYPE>()) {
        if (type <= FESTIVAL_ORDER_TYPE::ORDER_3) FestivalLevelDic.Set(type, 1);
        OpenFestivalByTimeDic.Set(type, type == FESTIVAL_ORDER_TYPE::ORDER_1);
    }
}

void FestivalData::AddChips(FESTIVAL_ORDER_TYPE type, int slot, int count) {
    Chips.FindOrAdd(type).FindOrAdd(slot) += count;
}

void FestivalData::GiveClips(FESTIVAL_ORDER_TYPE type) {
    for (int slot = 0; slot < kClipSlots; ++slot) {
        AddChips(type, slot, 1);
    }
}

bool FestivalData::UseChips(FESTIVAL_ORDER_TYPE type) {
    // The whole set is checked before a clip is taken, so a refusal changes nothing and no slot
    // drops below zero.
    if (GetSmallCount(type) < 1) return false;
    for (int slot = 0; slot < kClipSlots; ++slot) {
        AddChips(type, slot, -1);
    }
    return true;
}

int FestivalData::GetSmallCount(FESTIVAL_ORDER_TYPE type) const {
    const auto* slots = Chips.Find(type);
    if (!slots) return 0;
    int sets = std::numeric_limits<int>::max();
    for (int slot = 0; slot < kClipSlots; ++slot) {
        const int* count = slots->Find(slot);
        // The scarcest slot decides: eight slots with 2 clips and one with none make 0 sets. A
        // slot without an entry counts as 0.
        sets = std::min(sets, count ? *count : 0);
    }
    return sets;
}

bool FestivalData::GetFestivalLevelIsFullLevel(FESTIVAL_ORDER_TYPE type) const {
    const int* level = FestivalLevelDic.Find(type);
    // Each further level takes one set, so a type at level 7 is full with 3 sets. A locked type is
    // never full.
    return level && GetSmallCount(type) >= maxLevel - *level;
}

bool FestivalData::GetAllFestivalLevelIsFull() const {
    return std::ranges::all_of(EnumValues<FESTIVAL_ORDER_TYPE>(),
                               [this](auto type) { return GetFestivalLevelIsFullLevel(type); });
}

void FestivalData::AddSeriesChips(FESTIVAL_ORDER_TYPE type, int count) {
    // Three blueprints of a locked type give level 1 and two sets of clips. A count of 0 doesn't
    // even open the type.
    for (int i = 0; i < count; ++i) {
        OpenFestivalByTimeDic.Set(type, true);
        if (FestivalLevelDic.Contains(type)) {
            GiveClips(type);
        } else {
            FestivalLevelDic.Set(type, 1);
        }
    }
}

// It is const because the pointers stay the same, yet the countdowns behind them change.
void FestivalData::FollowClock(std::int64_t now) const {
    FestivalStageStateObject->ResetBuildCountDown(now);
    for (const auto& order : FestivalContentOrderObjects) {
        order->ResetBuildCountDown(now);
        order->ResetVipWaitCountDown(now);
        order->ResetVipBuildLimitCountDown(now);
    }
}

void FestivalData::Serialize(Archive& archive) {
    ARCHIVE(archive, FestivalStageStateObject, FestivalContentOrderObjects, FestivalLevelDic, OpenFestivalByTimeDic,
            Chips);
    ARCHIVE_WITHIN(archive, kSavedSeconds, LastClickSkipTime);
    ARCHIVE_WITHIN(archive, kSavedCount, FestivalOrderCompletedCount);
}

}  // namespace merrodale
