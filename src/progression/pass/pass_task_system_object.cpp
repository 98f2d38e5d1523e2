/*
 * Works out what a task has earned from its running count and the completions already paid. The
 * count is never reduced on payment; the paid part is subtracted whenever progress is asked for.
 */
#include "progression/pass/pass_task_system_object.h"

#include <algorithm>

#include "engine/core/numbers.h"

namespace merrodale {

std::int64_t PassTaskSystemObject::GetCurrentProcess() const {
    const std::int64_t target = TaskSystemDataObject.Count;
    return IsAllReceived() ? target : TaskSystemStateObject->Count - TaskSystemStateObject->ReceivedTime * target;
}

float PassTaskSystemObject::Progress() const {
    return Fraction(static_cast<double>(GetCurrentProcess()), TaskSystemDataObject.Count);
}

bool PassTaskSystemObject::CanReceive() const {
    return !IsAllReceived() && GetCurrentProcess() >= TaskSystemDataObject.Count;
}

bool PassTaskSystemObject::IsAllReceived() const {
    return TaskSystemStateObject->ReceivedTime >= TaskSystemDataObject.CouldCompleteCount;
}

int PassTaskSystemObject::SetReceiveState() {
    const PassTaskSystemDataObject& row = TaskSystemDataObject;
    // Keeps a target of zero from reaching the division below.
    if (row.Count <= 0 || !CanReceive()) return 0;
    // Pays several completions at once: a count of 12 at 5 each makes 2, so with one already paid
    // the seeds of one are returned and 2 remains as progress.
    const auto completions =
        static_cast<int>(std::min<std::int64_t>(TaskSystemStateObject->Count / row.Count, row.CouldCompleteCount));
    const int unpaid = completions - TaskSystemStateObject->ReceivedTime;
    TaskSystemStateObject->ReceivedTime = completions;
    return unpaid * row.RewardCount;
}

}  // namespace merrodale
