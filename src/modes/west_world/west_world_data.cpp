/*
 * Works out from the stamped round, the best balance and the latest collected round whether
 * rewards are still due. NoteCollected has to run before ClearMilestoneData, since clearing resets
 * the stamp that it copies.
 */
#include "modes/west_world/west_world_data.h"

#include <algorithm>

#include "infrastructure/save/saved_range.h"

namespace merrodale {

void WestWorldMilestoneData::Serialize(Archive& archive) {
    ARCHIVE(archive, WestWorldRewardRound);
    ARCHIVE_WITHIN(archive, kSavedAmount, MaxDollar);
}

void WestWorldData::SetCurrentRound(int currentRound) {
    // The default stamp of -1 is below a collected round of 0, so a first visit is stamped. With
    // round 2 collected and 3 stamped, a visit in round 4 keeps the 3, and the progress stays with
    // the round it began in.
    if (WestWorldMilestoneData.WestWorldRewardRound <= LatestCollectedRound) {
        WestWorldMilestoneData.WestWorldRewardRound = currentRound;
    }
}

void WestWorldData::SetMilestoneMaxDollar(double value) {
    WestWorldMilestoneData.MaxDollar = std::max(WestWorldMilestoneData.MaxDollar, value);
}

// Progress from a later round than the clock's is not this round's: the clock has gone back, and that round goes on.
bool WestWorldData::GetHaveGottenMilestoneRewardCurrent(int currentRound) const {
    return !HasProgress() || WestWorldMilestoneData.WestWorldRewardRound != currentRound;
}

bool WestWorldData::GetHaveGottenMilestoneRewardPre(int currentRound) const {
    // With progress stamped 5, round 5 gives true here and false from the Current variant; round 6
    // gives the reverse.
    return !HasProgress() || WestWorldMilestoneData.WestWorldRewardRound >= currentRound;
}

void WestWorldData::NoteCollected() {
    if (HasProgress()) LatestCollectedRound = WestWorldMilestoneData.WestWorldRewardRound;
}

bool WestWorldData::HasProgress() const {
    const int round = WestWorldMilestoneData.WestWorldRewardRound;
    return round > 0 && round > LatestCollectedRound && WestWorldMilestoneData.MaxDollar > 0;
}

void WestWorldData::Serialize(Archive& archive) {
    ARCHIVE(archive, IsOpen, WestWorldMilestoneData, LatestCollectedRound);
}

}  // namespace merrodale
