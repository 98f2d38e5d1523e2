#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "progression/missions/task_system_element.h"
#include "progression/missions/task_system_so.h"

namespace merrodale {

/// The mission page: the open missions, each with its own button to collect it.
class TaskSystem : public Component {
public:
    explicit TaskSystem(const TaskSystemSo& taskSystemSo) : taskSystemSo(taskSystemSo) {}

    void OnEnable() override { OnRefresh(); }
    void OnRefresh();

    std::vector<TaskSystemElement*> taskSystemElements;
    Node* objAllDone = nullptr;

private:
    const TaskSystemSo& taskSystemSo;
};

}  // namespace merrodale
