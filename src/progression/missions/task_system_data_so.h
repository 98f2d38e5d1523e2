#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/named_enum.h"

namespace merrodale {

class Archive;
class AssetLibrary;

/// A WORK mission counts from the start of the game, a NOT_WORK mission only while it is on show.
NAMED_ENUM(TASK_KIND, WORK, NOT_WORK);

/// One mission: reach `Count` of the task type `Type`.
struct TaskSystemDataObject {
    int Id = 0;
    TASK_KIND Kind = TASK_KIND::WORK;
    std::string Type;
    std::int64_t Count = 1;

    void Serialize(Archive& archive);
};

/// The missions of one map, in the order in which they come on show.
struct TaskSystemDataSo {
    TaskSystemDataSo(const AssetLibrary& assets, const std::string& table);

    std::vector<TaskSystemDataObject> TaskSystemDataObjects;
};

}  // namespace merrodale
