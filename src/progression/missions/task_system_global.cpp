/*
 * Subscribes to the task channel and passes each message on to the missions.
 */
#include "progression/missions/task_system_global.h"

#include "progression/missions/task_system_so.h"

namespace merrodale {

// The subscription belongs to this object as its owner. TaskSystemSo is held by reference and must
// outlive it.
TaskSystemGlobal::TaskSystemGlobal(Scheduler& scheduler, TaskSystemSo& taskSystemSo, TaskIncrSE& taskIncrSE)
    : Owner(scheduler), taskSystemSo(taskSystemSo) {
    taskIncrSE.Subscribe(*this, [this](const TaskIncrSEArg& message) { OnTaskIncr(message); });
}

void TaskSystemGlobal::OnTaskIncr(const TaskIncrSEArg& message) {
    taskSystemSo.IncrTaskCount(message);
}

}  // namespace merrodale
