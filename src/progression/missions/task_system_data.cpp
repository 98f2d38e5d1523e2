#include "progression/missions/task_system_data.h"

#include "engine/core/archive.h"

namespace merrodale {

void TaskSystemStateObject::Serialize(Archive& archive) {
    ARCHIVE(archive, Count, IsReceived);
}

std::shared_ptr<TaskSystemStateObject> TaskSystemData::GetTaskSystemStateObjectByTaskId(int id) {
    if (const auto* state = TaskSystemStateObjectDic.Find(id)) return *state;
    return TaskSystemStateObjectDic.Set(id, std::make_shared<TaskSystemStateObject>());
}

void TaskSystemData::Serialize(Archive& archive) {
    ARCHIVE(archive, TaskSystemStateObjectDic);
}

}  // namespace merrodale
