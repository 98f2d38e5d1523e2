/*
 * Hands the open missions to the rows of the page in order, and shows the all-done node once there
 * are none.
 */
#include "progression/missions/task_system.h"

#include "engine/scene/node.h"

namespace merrodale {

void TaskSystem::OnRefresh() {
    const std::vector<TaskSystemObject> currentTaskSystemObjects = taskSystemSo.GetAvailableTaskObject();
    for (std::size_t i = 0; i < taskSystemElements.size(); ++i) {
        const bool isOpen = i < currentTaskSystemObjects.size();
        taskSystemElements[i]->SetActive(isOpen);
        // With two missions and three rows, the third row is hidden and skipped, as there is no
        // element to read for it.
        if (isOpen) taskSystemElements[i]->SetContent(currentTaskSystemObjects[i]);
    }
    objAllDone->SetActive(currentTaskSystemObjects.empty());
}

}  // namespace merrodale
