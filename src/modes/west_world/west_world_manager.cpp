#include "modes/west_world/west_world_manager.h"

#include <utility>

#include "infrastructure/global_data_manager.h"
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
    Data().SetCurrentRound(cycle.GetCurrentWestWorldRound());
}

void WestWorldManager::SampleMaxDollar() {
    if (globalData.IsInWestWorld()) Data().SetMilestoneMaxDollar(globalData.StorageDataSo.CoinBalance->Amount);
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

}  // namespace merrodale
