/*
 * Keeps the saved progress of missions: counting, saving, and finding a state by mission id.
 */
#include "progression/missions/task_system_data.h"

#include "engine/core/numbers.h"
#include "infrastructure/save/saved_range.h"

namespace merrodale {

void TaskSystemStateObject::IncrCount(std::int64_t count) {
    // The sum stops at the limit of the type instead of wrapping to a negative count, which would
    // reopen a finished mission.
    Count = SaturatingAdd(Count, count);
}

void TaskSystemStateObject::Serialize(Archive& archive) {
    ARCHIVE(archive, IsReceived);
    ARCHIVE_WITHIN(archive, kSavedAmount, Count);
}

// The pointer returned is the one in the map, so a change made through it changes what is saved.
// An unknown id gets a fresh state with a count of 0, which makes even a lookup add to the map.
std::shared_ptr<TaskSystemStateObject> TaskSystemData::GetTaskSystemStateObjectByTaskId(int id) {
    if (const auto* state = TaskSystemStateObjectDic.Find(id)) return *state;
    return TaskSystemStateObjectDic.Set(id, std::make_shared<TaskSystemStateObject>());
}

void TaskSystemData::Serialize(Archive& archive) {
    ARCHIVE(archive, TaskSystemStateObjectDic);
}

}  // namespace merrodale
