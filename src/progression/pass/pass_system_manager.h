#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/channel.h"
#include "engine/core/math.h"
#include "engine/core/owner.h"
#include "infrastructure/channels/task_channel.h"
#include "infrastructure/enums/manager_types.h"
#include "progression/pass/pass_data_so.h"
#include "progression/pass/pass_task_system_object.h"

namespace merrodale {

class Clock;
class Engine;
class EventLogManager;
class GlobalConfigDataManager;
class RewardSendSo;
class StorageDataSo;
struct PassData;
struct RewardObject;

/// Where one reward of the pass stands.
struct PassRewardState {
    bool reached = false;
    bool uncollected = false;

    bool CanCollect() const { return reached && uncollected; }
};

/// The battle pass at run time: it counts the daily tasks, pays them in seeds as they complete, rolls the day and the
/// season over, and hands out the level rewards. Everything it answers is worked out from the saved record when asked,
/// because that record is replaced on the way back from Daru Direv.
///
/// `premium` picks the track. The levels beyond the table all pay the same premium box and share one `openEnded` row.
class PassSystemManager : public Owner {
public:
    PassSystemManager(Engine& engine, StorageDataSo& storage, const GlobalConfigDataManager& config,
                      RewardSendSo& rewardSendSo, EventLogManager& eventLog, TaskIncrSE& passTaskIncrSE,
                      Channel<>& tick);

    Channel<int> RefreshTaskAction;  // with the task's id
    Channel<> RefreshAllTaskAction;
    Channel<> RefreshAllRewardProcessAction;
    Channel<> GetRewardAction;
    /// Raised by the reward dispatch for every manager card that it grants, with the number of cards.
    Channel<MANAGER_TYPE, int> ShowManagerCardRewardAction;

    const PassTaskSystemDataSo passTaskSystemDataSo;
    const PassRewardSystemDataSo passRewardSystemDataSo;
    const int maxIndex;  // the last level of the table

    // Seasons.

    /// Does nothing once the pass has started, unless forced.
    void StartPassTask(bool force = false);
    std::int64_t PassDownTime() const;
    std::int64_t TaskDownTime() const;
    /// The season's first and last day, as "MM/dd".
    std::pair<std::string, std::string> GetTime() const;
    /// Opens the premium track until the season ends.
    void PurchaseVavavoDode();
    bool HaveBuyVavavoDode() const;

    // Tasks and seeds.

    std::vector<PassTaskSystemObject> TaskSystemObjects() const;
    void IncrTaskCount(const TaskIncrSEArg& message);
    void AddWeedSeed(int count, bool boughtWithDiamonds);
    int GetDiamondBuySeedNeed() const;
    PassLevelProgress GetWeedSeedLevelProcess() const;
    int Level() const { return GetWeedSeedLevelProcess().Level; }

    // Rewards.

    std::string GetRewardId(int level, bool premium) const;
    const RewardObject& GetReward(int level, bool premium) const;
    std::string GetBoxId(int level, bool premium) const;
    /// What to picture: the box's id, or else the reward's type.
    std::string GetRewardSprite(int level, bool premium) const;
    int GetRewardCount(int level, bool premium, bool openEnded) const;
    /// The seconds of income, for a reward that is paid in them.
    std::optional<int> GetTimeSecondRewardCount(int level, bool premium, bool openEnded) const;
    int GetHaveMaxRewardUnCollect() const;
    PassRewardState CouldCollectReward(int level, bool premium, bool openEnded) const;
    bool HaveRewardUnReceive() const;
    void CollectReward(int level, bool premium, Vec3 position, bool openEnded);

private:
    PassData& Data() const;
    void OnInterval();
    void OnNewDay();
    void TaskReceived(PassTaskSystemObject& task);
    bool IsCollected(int level, bool premium) const;

    const Clock& clock;
    StorageDataSo& storage;
    const GlobalConfigDataManager& config;
    RewardSendSo& rewardSendSo;
    EventLogManager& eventLog;
};

}  // namespace merrodale
