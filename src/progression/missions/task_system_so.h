#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/channel.h"
#include "infrastructure/channels/task_channel.h"
#include "progression/missions/task_system_data.h"
#include "progression/missions/task_system_data_so.h"

namespace merrodale {

class EventLogManager;
class GlobalConfigDataManager;
class GlobalDataManager;
class RewardSendSo;

/// An open mission: its row, and its saved state itself rather than a copy.
struct TaskSystemObject {
    merrodale::TaskSystemDataObject TaskSystemDataObject;
    std::shared_ptr<merrodale::TaskSystemStateObject> TaskSystemStateObject;
    std::string TaskRewardId;  // also the key of the mission's text

    bool CanReceive() const;
    /// Passes 1 when the count passes the target.
    float Progress() const;
};

/// The missions of the current map: the first few that have not been collected are on show, and each is collected by
/// hand.
class TaskSystemSo {
public:
    static constexpr int MAX_COUNT = 3;

    TaskSystemSo(GlobalDataManager& globalData, const GlobalConfigDataManager& config, RewardSendSo& rewardSendSo,
                 EventLogManager& eventLog, Channel<>& taskSystemUpdatedSE);

    /// Empty once every mission has been collected.
    std::vector<TaskSystemObject> GetAvailableTaskObject(int count = MAX_COUNT) const;
    bool CanReceiveAny() const;

    void IncrTaskCount(const TaskIncrSEArg& message);
    /// Pays the reward. Returns false, having done nothing, unless the mission can be received.
    bool TaskReceived(TaskSystemObject mission);

private:
    GlobalDataManager& globalData;
    const GlobalConfigDataManager& config;
    RewardSendSo& rewardSendSo;
    EventLogManager& eventLog;
    Channel<>& taskSystemUpdatedSE;
};

}  // namespace merrodale
