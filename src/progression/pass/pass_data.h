#pragma once

#include <cstdint>

#include "engine/core/clock.h"
#include "engine/core/ordered_map.h"
#include "progression/pass/pass_task_system_data.h"

namespace merrodale {

/// Seconds left, both 0 before the pass has started.
struct PassTimeLeft {
    std::int64_t season = 0;
    std::int64_t day = 0;
};

/// The saved battle pass and its two clocks. Seasons and task days are counted from the midnight of the day on which
/// the pass first started, in local time. The operations that may open a task day say whether they did; counting that
/// day's login is then up to the PassSystemManager.
struct PassData {
    using RewardStates = OrderedMap<int, int>;  // by level: 1 once collected

    merrodale::PassTaskSystemData PassTaskSystemData;
    int AllWeedSeedCount = 0;
    RewardStates PassNormalRewardState;
    RewardStates PassHeightRewardState;
    LocalTime TaskEndTime;
    LocalTime PassEndTime;
    LocalTime StartTime;
    bool IsStartPass = false;
    LocalTime VavavoDodePurchaseEndTime;  // the end of the season for which the premium track was bought
    int DiamondBuyTimes = 0;              // seed packs bought this season

    bool StartPassSystem(bool force, LocalTime now);
    /// Opens the next season or day if the current one is over.
    bool RollOver(LocalTime now);
    PassTimeLeft GetPassTaskTimeDownLoad(LocalTime now) const;

    void PurchaseVavavoDode() { VavavoDodePurchaseEndTime = PassEndTime; }
    bool IsVavavoDodePurchase() const { return IsStartPass && VavavoDodePurchaseEndTime >= PassEndTime; }

    void Serialize(Archive& archive);

private:
    void StartAllNew(LocalTime now);
    void StartNewTaskData(LocalTime now);
};

}  // namespace merrodale
