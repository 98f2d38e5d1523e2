/*
 * Writes one task's figures into its row, with two separate counters: completions paid out of
 * those allowed today, and the amount towards the next one. At 5 per completion, a count of 7 with
 * one paid shows 1 and 2/5.
 */
#include "progression/pass/pass_task_item.h"

#include "engine/scene/node.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "progression/pass/pass_system_manager.h"

namespace merrodale {

void PassTaskItem::Refresh(const PassTaskSystemObject& task) {
    const PassTaskSystemDataObject& row = task.TaskSystemDataObject;
    rewardCountText->SetText(Format("{0}", row.RewardCount));
    taskDescText->SetText(Translate(Format("pass_mission_{0}", row.Id)));
    taskCompleteText->SetText(Format("{0}/{1}", task.TaskSystemStateObject->ReceivedTime, row.CouldCompleteCount));
    taskCountText->SetText(Format("{0}/{1}", task.GetCurrentProcess(), row.Count));
    slider->value = task.Progress();
    taskCompleteToggle->SetActive(task.IsAllReceived());
}

}  // namespace merrodale
