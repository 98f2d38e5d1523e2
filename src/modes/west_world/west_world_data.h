#pragma once

namespace merrodale {

class Archive;

/// How far the player got towards the milestones since their rewards were last collected.
struct WestWorldMilestoneData {
    int WestWorldRewardRound = -1;  // the round in which the player first entered; -1: not yet
    double MaxDollar = 0;           // the largest coin balance reached there

    void ClearData() { *this = {}; }

    void Serialize(Archive& archive);
};

/// What the game remembers about Daru Direv from one cycle to the next. WestWorldCycle tells the current round.
struct WestWorldData {
    bool IsOpen = false;  // unlocked, for good
    merrodale::WestWorldMilestoneData WestWorldMilestoneData;
    int LatestCollectedRound = 0;  // the latest round whose milestones were collected; 0: none, as in an older file

    /// Stamps the round, unless a round after the latest collected one is stamped already.
    void SetCurrentRound(int currentRound);

    double GetMilestoneMaxDollar() const { return WestWorldMilestoneData.MaxDollar; }

    /// Only ever raises it.
    void SetMilestoneMaxDollar(double value);

    /// Whether nothing is left to collect from this round, and from an earlier one.
    bool GetHaveGottenMilestoneRewardCurrent(int currentRound) const;
    bool GetHaveGottenMilestoneRewardPre(int currentRound) const;

    /// Remembers the stamped round as collected. Its milestone data is wiped next.
    void NoteCollected();
    void ClearMilestoneData() { WestWorldMilestoneData.ClearData(); }

    void Serialize(Archive& archive);

private:
    /// Progress stamped with a round that has been collected is spent, and none.
    bool HasProgress() const;
};

}  // namespace merrodale
