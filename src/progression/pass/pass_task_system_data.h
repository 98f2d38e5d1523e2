#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/clock.h"
#include "engine/core/ordered_map.h"

namespace merrodale {

class Archive;

// Today's progress on one task of the battle pass.
struct PassTaskSystemStateObject {
    std::int64_t Count = 0;
    int ReceivedTime = 0;  // completions already paid

    void Init() { *this = {}; }
    void SetCount(std::int64_t count) { Count = count; }
    void IncrCount(std::int64_t count);

    void Serialize(Archive& archive);
};

// Today's tasks of the battle pass, by task id.
struct PassTaskSystemData {
    OrderedMap<int, std::shared_ptr<PassTaskSystemStateObject>> TaskSystemStateObjectDic;
    LocalTime LastLoginTime;

    std::shared_ptr<PassTaskSystemStateObject> GetTaskSystemStateObjectByTaskId(int id);
    // Zeroes every task in place, so that whoever shows one sees the new day.
    void ClearOldTask();
    // True once for each new date: the login that the pass pays for.
    bool GetIsChangeDays(LocalTime now);

    void Serialize(Archive& archive);
};

}  // namespace merrodale
