/*
 * Holds the rules of researching strains: who may start, what it costs, and when it ends.
 * OnStartResearch takes the payment and saves an end time; OnProcessingResearch compares that with
 * the clock and, once it has passed, raises CurrentLevel, which opens the next strain. Skip moves
 * the end time and then goes through the same completion. The state lives in the saved data, and
 * changes are announced over channels.
 */
#include "progression/research/weed_research_so.h"

#include <algorithm>

#include "engine/content/text_table.h"
#include "engine/core/clock.h"
#include "engine/scene/engine.h"
#include "infrastructure/config/global_config_data_manager.h"
#include "infrastructure/global_data_manager.h"
#include "progression/research/weed_research_data.h"
#include "progression/research/weed_research_data_so.h"

namespace merrodale {

using enum WEED_RESEARCH_OBJECT_STATUS;

WeedResearchSo::WeedResearchSo(Engine& engine, GlobalDataManager& globalData, const GlobalConfigDataManager& config,
                               Channel<std::string>& toastSE, Channel<>& balanceUpdatedSE,
                               Channel<>& weedResearchUpdatedSE, TaskIncrSE& taskIncrSe)
    : engine(engine),
      globalData(globalData),
      config(config),
      toastSE(toastSE),
      balanceUpdatedSE(balanceUpdatedSE),
      weedResearchUpdatedSE(weedResearchUpdatedSE),
      taskIncrSe(taskIncrSe) {}

// Depends on the map: in the west world it is always 1, whatever CurrentLevel says.
int WeedResearchSo::GetCurrentLevel() const {
    return globalData.StorageDataSo.WeedResearchData->GetCurrentLevel(globalData.IsInWestWorld());
}

const WeedResearchDataObject& WeedResearchSo::GetCurrentLevelResearchDataObject() const {
    return Row(static_cast<WEED_LEVEL_TYPE>(GetCurrentLevel()));
}

const WeedResearchDataObject& WeedResearchSo::Row(WEED_LEVEL_TYPE level) const {
    return config.GetWeedResearchDataSo().At(level);
}

WeedResearchStateObject& WeedResearchSo::State(WEED_LEVEL_TYPE level) const {
    return globalData.StorageDataSo.WeedResearchData->At(level);
}

// The table holds minutes and the clock counts seconds, so 30 minutes become 1800. The result
// changes as soon as CurrentLevel does.
std::int64_t WeedResearchSo::CurrentLevelResearchTime() const {
    return GetCurrentLevelResearchDataObject().DevDurationMinutes * 60;
}

bool WeedResearchSo::IsLocked(WEED_LEVEL_TYPE level) const {
    return globalData.GetGameLevel() < Row(level).UnlockConditions;
}

// Strains are researched strictly one after another: with strain 2 current, only 3 can pass. The
// test on the status keeps a running research from being started and paid for again.
bool WeedResearchSo::IsNextToResearch(WEED_LEVEL_TYPE level) const {
    return ToInt(level) == GetCurrentLevel() + 1 && !IsLocked(level) &&
           State(level).WeedResearchObjectStatus == WAIT_RESEARCH;
}

bool WeedResearchSo::CanStartResearch(WEED_LEVEL_TYPE level) const {
    return IsNextToResearch(level) && IsWithinReach(level);
}

bool WeedResearchSo::IsWithinReach(WEED_LEVEL_TYPE level) const {
    const StorageDataSo& storage = globalData.StorageDataSo;
    return State(level).WeedResearchObjectStatus == WAIT_RESEARCH && !IsLocked(level) &&
           storage.CoinBalance->CanDecrAmount(Row(level).ConsumeGoldCoins) &&
           storage.BuildingCardBalance->CanDecrAmount(Row(level).ConsumeBuildCoins);
}

// Both balances are checked before either is charged, so a player short of cards loses no coins.
// The checks come before IsNextToResearch, so the toast for a short balance appears whether or not
// the strain is next.
void WeedResearchSo::OnStartResearch(WEED_LEVEL_TYPE level) {
    const StorageDataSo& storage = globalData.StorageDataSo;
    const WeedResearchDataObject& row = Row(level);
    if (!storage.CoinBalance->CanDecrAmount(row.ConsumeGoldCoins)) {
        toastSE.Raise(engine.Texts().Translate("toast_tip_3"));
        return;
    }
    if (!storage.BuildingCardBalance->CanDecrAmount(row.ConsumeBuildCoins)) {
        toastSE.Raise(engine.Texts().Translate("toast_tip_4"));
        return;
    }
    if (!IsNextToResearch(level)) return;

    storage.CoinBalance->DecrAmount(row.ConsumeGoldCoins);
    storage.BuildingCardBalance->DecrAmount(row.ConsumeBuildCoins);
    const std::int64_t now = engine.GetClock().Now();
    WeedResearchStateObject& state = State(level);
    state.WeedResearchObjectStatus = RESEARCHING;
    // The timestamp is what counts while the game is closed. The countdown is set with it so that
    // cards show the full time at once, and because ResetCountDown works from the previous count.
    state.WeedResearchEndTimeStamp = now + CurrentLevelResearchTime();
    state.WeedResearchEndCountDown = CurrentLevelResearchTime();
    // Raised last, so that listeners find the payment and the new status both in place.
    balanceUpdatedSE.Raise();
    weedResearchUpdatedSE.Raise();
}

// May be called more often than needed: for a strain that is not being researched it returns at
// once, so a completion is handled only once.
void WeedResearchSo::OnProcessingResearch(WEED_LEVEL_TYPE level, std::int64_t timestamp) {
    WeedResearchStateObject& state = State(level);
    if (state.WeedResearchObjectStatus != RESEARCHING) return;
    state.ResetCountDown(timestamp);
    if (state.WeedResearchEndCountDown > 0) return;

    state.WeedResearchObjectStatus = RESEARCHED;
    // Set before the channel is raised, since listeners read the current level from here.
    globalData.StorageDataSo.WeedResearchData->CurrentLevel = ToInt(level);
    weedResearchUpdatedSE.Raise();
    AfterResearched(level);
}

void WeedResearchSo::AfterResearched(WEED_LEVEL_TYPE level) {
    // Task names count from 1, so strain value 1 gives unlock_weed2.
    taskIncrSe.Raise({Format("unlock_weed{0}", ToInt(level) + 1)});
}

// With 1000 seconds left, 100 remain. With 600 left, the end falls 300 seconds into the past and
// the research completes in this same call, without waiting for the next tick.
void WeedResearchSo::Skip(WEED_LEVEL_TYPE level) {
    State(level).WeedResearchEndTimeStamp -= kSkipSeconds;
    globalData.StorageDataSo.WeedResearchData->LastClickSkipTime = engine.GetClock().Now();
    OnProcessingResearch(level, engine.GetClock().Now());
}

// A clock set back before the last skip leaves no more than the whole wait.
std::int64_t WeedResearchSo::NextSkipTime() const {
    const std::int64_t last = globalData.StorageDataSo.WeedResearchData->LastClickSkipTime;
    // After a skip at 5000, a clock at 5020 gives 5060. Set back to 3000, it gives 3060 instead of
    // a wait of more than 2000 seconds.
    return std::min(last, engine.GetClock().Now()) + kSecondsBetweenSkips;
}

}  // namespace merrodale
