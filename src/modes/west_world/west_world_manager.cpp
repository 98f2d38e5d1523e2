#include "modes/west_world/west_world_manager.h"

#include <utility>

#include "infrastructure/global_data_manager.h"
#include "infrastructure/save/game_time.h"
#include "modes/west_world/west_world_data.h"

namespace merrodale {

void WestWorldManager::InitWestWorld() {
    RefreshState();
    Every(1, 1, [this] { RefreshState(); });
}

void WestWorldManager::RefreshState() {
    if (!Data().IsOpen) {
        WestWorldState = WEST_WORLD_STATE::CLOSE;
        return;
    }
    if (IsCollected(cycle.GetCurrentWestWorldRound())) {
        WestWorldState = WEST_WORLD_STATE::CLOSE;
        DownTime = cycle.SecondsUntilRoundEnds(Data().LatestCollectedRound);
        return;
    }
    const WestWorldCycle::Phase phase = cycle.WestWorldTimeDownLoad();
    WestWorldState = phase.state;
    DownTime = phase.secondsLeft;
}

std::int64_t WestWorldManager::GetTime2WestOpen() const {
    if (WestWorldState == WEST_WORLD_STATE::OPEN) return 0;
    return WestWorldState == WEST_WORLD_STATE::CLOSE ? DownTime + cycle.WaitSeconds() : DownTime;
}

std::int64_t WestWorldManager::GetTime2WestEnd() const {
    return WestWorldState == WEST_WORLD_STATE::OPEN ? DownTime : 0;
}

void WestWorldManager::SetCurrentRound() {
    const int round = cycle.GetCurrentWestWorldRound();
    if (IsCollected(round)) return;
    // The collected round has given way to a clock far behind it, and this round is played instead.
    WestWorldData& data = Data();
    if (data.LatestCollectedRound >= round) data.LatestCollectedRound = 0;
    data.SetCurrentRound(round);
}

void WestWorldManager::SampleMaxDollar() {
    if (IsScoring()) Data().SetMilestoneMaxDollar(globalData.StorageDataSo.CoinBalance->Amount);
}

bool WestWorldManager::IsScoring() const {
    if (!globalData.IsInWestWorld()) return false;
    const int stamped = Data().WestWorldMilestoneData.WestWorldRewardRound;
    return cycle.SecondsUntilRoundCloses(stamped > 0 ? stamped : cycle.GetCurrentWestWorldRound()) >= 0;
}

// The score stands from then on, and a crash must not take it back to the last save.
void WestWorldManager::OnUpdate(float /*deltaTime*/) {
    const bool isScoring = IsScoring();
    if (std::exchange(wasScoring, isScoring) && !isScoring && globalData.IsInWestWorld()) {
        globalData.StorageDataSo.SaveByTheFrameEnd();
    }
}

bool WestWorldManager::CanCollect() const {
    if (globalData.IsInWestWorld()) return false;
    const int round = cycle.GetCurrentWestWorldRound();
    return !Data().GetHaveGottenMilestoneRewardPre(round) ||
           (WestWorldState == WEST_WORLD_STATE::CLOSE && !Data().GetHaveGottenMilestoneRewardCurrent(round));
}

void WestWorldManager::AutoShowMilestoneRewardPage() {
    if (std::exchange(globalData.HaveShownMilestonePageAuto, true)) return;
    if (CanCollect()) uiShowSe.Raise({UI_TYPE::WestWorldMilestoneReward});
}

WestWorldData& WestWorldManager::Data() const {
    return *globalData.StorageDataSo.WestWorldData;
}

// Like a mark of paid time, a collected round that ends more than kPaidMarkGivesWayAfter ahead of the clock was left by
// a clock that ran far ahead and has been set right. It gives way, or the map would stay shut for as long, and it is
// forgotten once a round is joined under it. A week is more than a round and a half, so a clock or a zone moved by
// less never opens a collected round again; beyond, the rounds up to it may be paid again as the clock catches up.
bool WestWorldManager::IsCollected(int round) const {
    const int collected = Data().LatestCollectedRound;
    return collected > 0 && round <= collected && cycle.SecondsUntilRoundEnds(collected) <= kPaidMarkGivesWayAfter;
}

}  // namespace merrodale
