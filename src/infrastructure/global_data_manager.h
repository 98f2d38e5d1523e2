#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/ordered_map.h"
#include "infrastructure/channels/task_channel.h"
#include "infrastructure/enums/manager_types.h"
#include "infrastructure/enums/town_types.h"
#include "infrastructure/save/storage_data_so.h"

namespace merrodale {

class GlobalConfigDataManager;
class OrvaneAppInteraction;
class SmallTownSo;
struct ManagerSuperDataObject;

/// The way to the save hub, and the values that depend on more than one record: the game level, the bonuses of the
/// small town and the super managers, and balance changes that count towards goals. In Daru Direv every bonus is
/// neutral and nothing is counted.
class GlobalDataManager {
public:
    static constexpr std::int64_t kWestWorldGameLevel = 100;

    GlobalDataManager(merrodale::StorageDataSo& storageDataSo, const SceneState& sceneState,
                      const GlobalConfigDataManager& config, const SmallTownSo& smallTownSo, OrvaneAppInteraction& app,
                      TaskIncrSE& taskIncrSE, TaskIncrSE& passTaskIncrSE);

    bool IsInWestWorld() const;

    /// The number of rebuilds, but kWestWorldGameLevel in Daru Direv: never index a table with it.
    std::int64_t GetGameLevel() const;

    /// The small town's bonuses. These multiply:
    double GetSmallTownLine1EarningsEffect() const;
    double GetSmallTownLine2EarningsEffect() const;
    double GetSmallTownLine3EarningsEffect() const;
    double GetSmallTownClipSpeedEffect() const;
    double GetSmallTownOfflineRewardEffect() const;
    double GetSmallTownFactoryIncomeEffect() const;
    /// and these are 0 without a building:
    double GetSmallTownMachineLevelUpCostEffect() const;
    double GetSmallTownNormalOrderCoiEarningsEffect() const;
    int GetSmallTownOrderIntervalTimeEffect() const;
    int GetSmallTownOfflineMaxTimesEffect() const;

    /// The town's own income; 1 while there is no town.
    double GetSmallTownIncomePerSecond() const;

    /// The bonuses of the first four super managers, each at its own manager's level.
    double GetSuperManagerOfflineIncomeIncr() const;
    double GetSuperManagerCustomerCashIncr() const;
    double GetSuperManagerCakeAndWeedIncr() const;
    double GetSuperManagerMachineIncomeIncr() const;

    /// These count towards the battle pass and the missions. The caller raises the balance channel.
    void IncrHireCardBalance(double count);
    void IncrCakeBalance(double count);
    void IncrWineBalance(double count);
    void IncrSmallTownBalance(double count);
    bool TryDecrDiamondAmount(double count);

    /// Counts a battle-pass task, unless the player is in Daru Direv.
    void IncrPassTask(const std::string& taskType, int count = 1);

    /// Vibrates for `duration` milliseconds if the player allows it.
    void GameVibrator(std::int64_t duration);

    /// The boxes of packages and milestones that are still shut. The save keeps them.
    OrderedMap<std::string, int>& PackageBoxIds() const;
    /// Takes one box off PackageBoxIds, the last kind first; "" when none is left.
    std::string GetCurrentBoxId();

    merrodale::StorageDataSo& StorageDataSo;

    /// What one page leaves for the next. None of it is saved.
    std::vector<std::string> PackageRewardIds;
    bool HaveShownMilestonePageAuto = false;
    std::string currentWestWorldPackageId;

private:
    bool HasSmallTown() const;

    const ManagerSuperDataObject& SuperManagerRow(MANAGER_TYPE manager) const;
    void IncrMission(const std::string& taskType, double count);

    const SceneState& sceneState;
    const GlobalConfigDataManager& config;
    const SmallTownSo& smallTownSo;
    OrvaneAppInteraction& app;
    TaskIncrSE& taskIncrSE;
    TaskIncrSE& passTaskIncrSE;
};

}  // namespace merrodale
