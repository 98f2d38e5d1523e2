#include "progression/missions/menu_task_element.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "ui/kit/button_click.h"

namespace merrodale {

void MenuTaskElement::OnRefresh() {
    const std::vector<TaskSystemObject> missions = links.taskSystemSo.GetAvailableTaskObject();
    if (missions.empty()) return SetActive(false);

    const auto finished = std::ranges::find_if(missions, &TaskSystemObject::CanReceive);
    const TaskSystemObject& mission = finished != missions.end() ? *finished : missions.front();
    Show(mission, mission.TaskSystemStateObject->Count);
    ObjCompleted->SetActive(mission.CanReceive());
    SetBreathing(GetNode(), mission.CanReceive());
}

void MenuTaskElement::OnClickReceive() {
    Receive(GetNode());
}

void MenuTaskElement::SetBreathing(Node& node, bool breathes) {
    if (breathes == breathing.IsPlaying()) return;
    breathing.Kill();
    node.SetLocalScale(1);
    if (breathes)
        breathing = Tween::Scale(node, 1.05f, 1).SetEase(Ease::Linear).SetLoops(Tween::kForever, LoopType::Yoyo);
}

void WestWorldMenuTaskElement::OnRefresh() {
    const std::vector<TaskSystemObject> missions = links.taskSystemSo.GetAvailableTaskObject();
    if (index >= std::ssize(missions)) return SetActive(false);

    const TaskSystemObject& mission = missions[index];
    Show(mission, mission.TaskSystemStateObject->Count);
    ObjCompleted->SetInteractable(mission.CanReceive());
    SetBreathing(ObjCompleted->GetNode(), mission.CanReceive());
}

}  // namespace merrodale
