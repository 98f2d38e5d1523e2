#pragma once

#include "infrastructure/channels/ui_channels.h"
#include "infrastructure/scene_singleton.h"
#include "modes/west_world/west_world_cycle.h"

namespace merrodale {

class GlobalDataManager;
struct WestWorldData;

/// Keeps Daru Direv's phase and its countdown, at most a second behind the clock, and the player's score there. Until
/// the map is unlocked it counts as closed, and so does a round whose milestones have been collected, and every round
/// before it, until the next round opens: a round is paid once, wherever the clock or the zone takes the cycle.
class WestWorldManager : public SceneSingleton<WestWorldManager> {
public:
    WestWorldManager(GlobalDataManager& globalData, const WestWorldCycle& cycle, UIShowSE& uiShowSe)
        : globalData(globalData), cycle(cycle), uiShowSe(uiShowSe) {}

    /// Once the save is loaded.
    void InitWestWorld();
    void RefreshState();

    std::int64_t GetTime2WestOpen() const;
    std::int64_t GetTime2WestEnd() const;

    /// Notes the round of the first visit since the last collect, unless that round has been collected.
    void SetCurrentRound();
    /// In Daru Direv, raises the score to the coin balance until the round closes. It hears every change, whichever
    /// page is showing.
    void SampleMaxDollar();
    /// Whether the player is in Daru Direv, and what is earned there counts towards the milestones: the round played
    /// there, or the clock's before one is, has not closed yet. A player may stay on after it has, for nothing.
    bool IsScoring() const;
    /// Whether a visit has been scored and its round's open phase is over. Rewards are only collected on the main map.
    bool CanCollect() const;
    /// Offers what is to be collected, at the first call of a run only.
    void AutoShowMilestoneRewardPage();

    WEST_WORLD_STATE WestWorldState = WEST_WORLD_STATE::CLOSE;
    std::int64_t DownTime = 0;  // seconds left in the phase

    /// Saves the score on the frame on which the round closes under a player who is there.
    void OnUpdate(float deltaTime) override;

private:
    WestWorldData& Data() const;
    /// Whether the clock's round is the collected round or one before it, and that round still holds.
    bool IsCollected(int round) const;

    GlobalDataManager& globalData;
    const WestWorldCycle& cycle;
    UIShowSE& uiShowSe;
    bool wasScoring = false;
};

}  // namespace merrodale
