#pragma once

#include <string>

#include "engine/core/channel.h"

namespace merrodale {

/// Progress towards every goal whose type is `TaskType`.
struct TaskIncrSEArg {
    std::string TaskType;
    int TaskIncrCount = 1;
    bool IsSetCount = false;  // replace the goal's count instead of adding to it
};
using TaskIncrSE = Channel<TaskIncrSEArg>;

}  // namespace merrodale
