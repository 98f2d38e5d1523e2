/*
 * Keeps the day's count and paid completions for each task, along with the date of the last login
 * counted.
 */
#include "progression/pass/pass_task_system_data.h"

#include "engine/core/numbers.h"
#include "infrastructure/save/saved_range.h"

namespace merrodale {

void PassTaskSystemStateObject::IncrCount(std::int64_t count) {
    Count = SaturatingAdd(Count, count);
}

void PassTaskSystemStateObject::Serialize(Archive& archive) {
    ARCHIVE_WITHIN(archive, kSavedAmount, Count);
    ARCHIVE_WITHIN(archive, kSavedCount, ReceivedTime);
}

std::shared_ptr<PassTaskSystemStateObject> PassTaskSystemData::GetTaskSystemStateObjectByTaskId(int id) {
    return TaskSystemStateObjectDic.FindOrAdd(id, std::make_shared<PassTaskSystemStateObject>());
}

void PassTaskSystemData::ClearOldTask() {
    // States are reset, not removed, because others hold shared pointers to them.
    for (const auto& [id, state] : TaskSystemStateObjectDic) {
        state->Init();
    }
    LastLoginTime = {};
}

bool PassTaskSystemData::GetIsChangeDays(LocalTime now) {
    // Dates must move forward: if the clock is set back, no login counts until the recorded date
    // has been passed.
    if (now.Date() <= LastLoginTime) return false;
    LastLoginTime = now.Date();
    return true;
}

void PassTaskSystemData::Serialize(Archive& archive) {
    ARCHIVE(archive, TaskSystemStateObjectDic, LastLoginTime);
}

}  // namespace merrodale
