#pragma once

#include "engine/core/owner.h"
#include "infrastructure/channels/task_channel.h"

namespace merrodale {

class TaskSystemSo;

/// The missions' ear on the task channel. It listens for the whole run, so no progress is lost between scenes.
class TaskSystemGlobal : public Owner {
public:
    TaskSystemGlobal(Scheduler& scheduler, TaskSystemSo& taskSystemSo, TaskIncrSE& taskIncrSE);

    void OnTaskIncr(const TaskIncrSEArg& message);

private:
    TaskSystemSo& taskSystemSo;
};

}  // namespace merrodale
