#pragma once

#include <cstdint>
#include <string>

#include "engine/core/channel.h"
#include "infrastructure/channels/task_channel.h"
#include "infrastructure/enums/factory_types.h"

namespace merrodale {

class Engine;
class GlobalConfigDataManager;
class GlobalDataManager;
struct WeedResearchDataObject;
struct WeedResearchStateObject;

/// Researching the next strain. It takes real time and ends at a saved timestamp, so it goes on while the game is
/// closed; the menu and the research page each ask once a second whether it is over.
class WeedResearchSo {
public:
    static constexpr std::int64_t kSkipSeconds = 900;
    static constexpr std::int64_t kSecondsBetweenSkips = 60;

    WeedResearchSo(Engine& engine, GlobalDataManager& globalData, const GlobalConfigDataManager& config,
                   Channel<std::string>& toastSE, Channel<>& balanceUpdatedSE, Channel<>& weedResearchUpdatedSE,
                   TaskIncrSE& taskIncrSe);

    /// The strain on the current map's fields, as a WEED_LEVEL_TYPE value.
    int GetCurrentLevel() const;
    const WeedResearchDataObject& GetCurrentLevelResearchDataObject() const;
    const WeedResearchDataObject& Row(WEED_LEVEL_TYPE level) const;
    WeedResearchStateObject& State(WEED_LEVEL_TYPE level) const;
    /// The seconds that the next research takes. They stand in the row of the current strain, not of the new one.
    std::int64_t CurrentLevelResearchTime() const;

    bool IsLocked(WEED_LEVEL_TYPE level) const;
    /// Whether it is open, not begun and affordable.
    bool IsWithinReach(WEED_LEVEL_TYPE level) const;
    /// Whether it is that, and the next strain too.
    bool CanStartResearch(WEED_LEVEL_TYPE level) const;
    /// A short balance is answered with a toast.
    void OnStartResearch(WEED_LEVEL_TYPE level);
    /// Counts a running research down, and completes it when its time is up; the fields hear of that and replant.
    void OnProcessingResearch(WEED_LEVEL_TYPE level, std::int64_t timestamp);

    /// What an advert earns: the research ends kSkipSeconds sooner.
    void Skip(WEED_LEVEL_TYPE level);
    std::int64_t NextSkipTime() const;

private:
    bool IsNextToResearch(WEED_LEVEL_TYPE level) const;
    void AfterResearched(WEED_LEVEL_TYPE level);

    Engine& engine;
    GlobalDataManager& globalData;
    const GlobalConfigDataManager& config;
    Channel<std::string>& toastSE;
    Channel<>& balanceUpdatedSE;
    Channel<>& weedResearchUpdatedSE;
    TaskIncrSE& taskIncrSe;
};

}  // namespace merrodale
