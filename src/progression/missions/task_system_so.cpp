/*
 * Decides which missions are open, counts progress towards them and pays them out. Progress
 * arrives in IncrTaskCount and collecting in TaskReceived; both change the shared saved states and
 * then raise taskSystemUpdatedSE, on which the views fetch the list again. Nothing about the open
 * missions is cached, so the list always follows from the table's order and the IsReceived flags.
 */
#include "progression/missions/task_system_so.h"

#include <algorithm>

#include "commerce/rewards/reward_send_so.h"
#include "engine/core/format.h"
#include "infrastructure/analytics/event_log_manager.h"
#include "infrastructure/analytics/log_data.h"
#include "infrastructure/config/global_config_data_manager.h"
#include "infrastructure/global_data_manager.h"

namespace merrodale {

bool TaskSystemObject::CanReceive() const {
    return !TaskSystemStateObject->IsReceived && TaskSystemStateObject->Count >= TaskSystemDataObject.Count;
}

float TaskSystemObject::Progress() const {
    // Both sides become floats before the division; with integers, 2 of 5 would give 0 instead of
    // 0.4.
    return static_cast<float>(TaskSystemStateObject->Count) / static_cast<float>(TaskSystemDataObject.Count);
}

TaskSystemSo::TaskSystemSo(GlobalDataManager& globalData, const GlobalConfigDataManager& config,
                           RewardSendSo& rewardSendSo, EventLogManager& eventLog, Channel<>& taskSystemUpdatedSE)
    : globalData(globalData),
      config(config),
      rewardSendSo(rewardSendSo),
      eventLog(eventLog),
      taskSystemUpdatedSE(taskSystemUpdatedSE) {}

std::vector<TaskSystemObject> TaskSystemSo::GetAvailableTaskObject(int count) const {
    // The map chooses the prefix, so row 7 becomes "mission7" or "westworldmission7".
    const char* rewardId = globalData.IsInWestWorld() ? "westworldmission{0}" : "mission{0}";
    std::vector<TaskSystemObject> open;
    for (const TaskSystemDataObject& row : config.GetTaskSystemDataSo().TaskSystemDataObjects) {
        // Stopping before the lookup means that rows further down the table are given no saved
        // state yet.
        if (std::ssize(open) >= count) break;
        auto state = globalData.StorageDataSo.TaskSystemData->GetTaskSystemStateObjectByTaskId(row.Id);
        if (!state->IsReceived) open.push_back({row, std::move(state), Format(rewardId, row.Id)});
    }
    return open;
}

// Looks only at the missions on show; one further down that is already finished does not count
// until it moves up.
bool TaskSystemSo::CanReceiveAny() const {
    return std::ranges::any_of(GetAvailableTaskObject(), &TaskSystemObject::CanReceive);
}

void TaskSystemSo::IncrTaskCount(const TaskIncrSEArg& message) {
    const auto& rows = config.GetTaskSystemDataSo().TaskSystemDataObjects;
    // Messages for types that no mission uses end here, without making the views refresh.
    if (std::ranges::find(rows, message.TaskType, &TaskSystemDataObject::Type) == rows.end()) return;

    int openBefore = 0;
    for (const TaskSystemDataObject& row : rows) {
        const auto state = globalData.StorageDataSo.TaskSystemData->GetTaskSystemStateObjectByTaskId(row.Id);
        if (state->IsReceived) continue;
        // Each open row takes a place, whatever its type, so the increment must come before the
        // type is tested. With four open rows, the fourth sees openBefore at 3 and is not on show:
        // a WORK mission there still counts, a NOT_WORK one does not.
        const bool isOnShow = openBefore++ < MAX_COUNT;
        if (row.Type != message.TaskType || (row.Kind == TASK_KIND::NOT_WORK && !isOnShow)) continue;
        if (message.IsSetCount) {
            // A message with IsSetCount carries a total, which replaces the count and may even
            // lower it.
            state->SetCount(message.TaskIncrCount);
        } else {
            state->IncrCount(message.TaskIncrCount);
        }
    }
    // Raised once after the loop, so listeners see all the counts updated.
    taskSystemUpdatedSE.Raise();
}

// The mission is taken by value because the views overwrite their stored mission when the channel
// is raised, while the reward id is still needed for the log.
bool TaskSystemSo::TaskReceived(TaskSystemObject mission) {
    if (!mission.CanReceive()) return false;
    // Marked before the reward is sent and the views refresh, so that a second attempt returns
    // false and the list already holds the next mission.
    mission.TaskSystemStateObject->SetAsReceived();
    rewardSendSo.OnSendReward(mission.TaskRewardId);
    taskSystemUpdatedSE.Raise();
    eventLog.EventLog(globalData.IsInWestWorld() ? "Westworld_misson_getReward" : "mission_get_reward",
                      {{"TaskId", mission.TaskRewardId}});
    globalData.StorageDataSo.LogData->LogGetMissionRewardsCounts(eventLog);
    return true;
}

}  // namespace merrodale
