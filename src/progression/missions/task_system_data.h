#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/ordered_map.h"

namespace merrodale {

class Archive;

// The progress of one mission.
struct TaskSystemStateObject {
    std::int64_t Count = 0;
    bool IsReceived = false;

    void IncrCount(std::int64_t count);
    void SetCount(std::int64_t count) { Count = count; }
    void SetAsReceived() { IsReceived = true; }

    void Serialize(Archive& archive);
};

// The saved missions of one map, by mission id. A state comes into being when its mission is first looked at.
struct TaskSystemData {
    OrderedMap<int, std::shared_ptr<TaskSystemStateObject>> TaskSystemStateObjectDic;

    std::shared_ptr<TaskSystemStateObject> GetTaskSystemStateObjectByTaskId(int id);

    void Serialize(Archive& archive);
};

}  // namespace merrodale
