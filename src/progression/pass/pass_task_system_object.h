#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "progression/pass/pass_data_so.h"
#include "progression/pass/pass_task_system_data.h"

namespace merrodale {

/// A daily task of the battle pass: its row, and its saved state itself rather than a copy.
struct PassTaskSystemObject {
    PassTaskSystemDataObject TaskSystemDataObject;
    std::shared_ptr<PassTaskSystemStateObject> TaskSystemStateObject;

    int GetTaskId() const { return TaskSystemDataObject.Id; }
    const std::string& GetTaskType() const { return TaskSystemDataObject.Type; }

    /// The amount towards the next completion; full once the day allows no more.
    std::int64_t GetCurrentProcess() const;
    float Progress() const;
    bool CanReceive() const;
    bool IsAllReceived() const;

    /// Marks the completions that are due as paid, and returns their seeds.
    int SetReceiveState();
};

}  // namespace merrodale
