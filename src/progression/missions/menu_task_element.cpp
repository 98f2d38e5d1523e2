/*
 * Fills the mission chips of the menus. Each refresh fetches the open missions afresh, picks one
 * and hands it to ShowOnChip, which stores it in the MissionView, so a later tap collects the
 * mission last shown. The main chip picks by what can be collected and pulses as a whole; the
 * other kind keeps to its position and pulses only its button.
 */
#include "progression/missions/menu_task_element.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/slider.h"
#include "ui/kit/button_click.h"

namespace merrodale {

void MenuTaskElement::OnRefresh() {
    const std::vector<TaskSystemObject> missions = links.taskSystemSo.GetAvailableTaskObject();
    if (missions.empty()) return SetActive(false);

    const auto finished = std::ranges::find_if(missions, &TaskSystemObject::CanReceive);
    // With counts of 2/5, 5/5 and 1/3 the second mission is shown; with none finished, the first.
    // The reference points into the local vector, so it must not be kept beyond this call.
    const TaskSystemObject& mission = finished != missions.end() ? *finished : missions.front();
    ShowOnChip(mission, GetNode());
    // RewardSprite reads the stored mission, so this must follow ShowOnChip.
    imgRewardTypeIcon2->SetSprite(RewardSprite());
    ObjCompleted->SetActive(mission.CanReceive());
}

void MenuTaskElement::OnClickReceive() {
    Receive(GetNode());
}

void MenuTaskElement::ShowOnChip(const TaskSystemObject& targetTaskSystemObject, Node& pulsing) {
    Show(targetTaskSystemObject, targetTaskSystemObject.TaskSystemStateObject->Count);
    imgProgress->value = targetTaskSystemObject.Progress();
    imgRewardTypeIcon->SetSprite(RewardSprite());
    if (!targetTaskSystemObject.CanReceive()) {
        TweenCancel(pulsing);
    } else if (!breathing.IsPlaying()) {
        // Refreshes come with each progress message, so the pulse starts only when none is
        // running; otherwise it would jump back to its beginning each time.
        pulsing.SetLocalScale(1);
        breathing = Tween::Scale(pulsing, 1.05f, 1).SetEase(Ease::Linear).SetLoops(Tween::kForever, LoopType::Yoyo);
    }
}

void MenuTaskElement::TweenCancel(Node& pulsing) {
    if (!breathing.IsPlaying()) return;
    breathing.Kill();
    // Killing the tween can leave the node anywhere between 1 and 1.05, so its size is put back.
    pulsing.SetLocalScale(1);
}

void WestWorldMenuTaskElement::OnRefresh() {
    const std::vector<TaskSystemObject> missions = links.taskSystemSo.GetAvailableTaskObject();
    // With two open missions, the chip at index 2 hides.
    if (index >= std::ssize(missions)) return SetActive(false);

    const TaskSystemObject& mission = missions[index];
    ShowOnChip(mission, ObjCompleted->GetNode());
    ObjCompleted->SetInteractable(mission.CanReceive());
}

}  // namespace merrodale
