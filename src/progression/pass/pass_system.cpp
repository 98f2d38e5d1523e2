/*
 * Switches the pass page between its reward and task tabs and keeps the red dot and the purchase
 * prompt current. Turning a tab on shows its area, hides the other and logs the event, while
 * enabling the page closes the tip and refreshes both markers from the manager. Button clicks go
 * through Open, which logs before it asks for the next page.
 */
#include "progression/pass/pass_system.h"

#include "engine/scene/node.h"
#include "engine/widgets/toggle.h"
#include "infrastructure/analytics/event_log_manager.h"
#include "progression/pass/pass_system_areas.h"
#include "progression/pass/pass_system_manager.h"

namespace merrodale {

void PassSystem::OnCreate() {
    for (Toggle* tab : {toggleTabReward, toggleTabTask})
        tab->AddListener([this](bool isOn) { OnRefresh(isOn); });
    OnRefresh(true);
}

void PassSystem::OnEnable() {
    HideTip();
    RefreshProcess();
}

void PassSystem::OnRefresh(bool isOn) {
    // Both toggles share this handler, so the one being turned off is ignored; otherwise one
    // switch could refresh and log twice.
    if (!isOn) return;
    const bool showsTasks = toggleTabTask->IsOn();
    PassTaskSystem->SetActive(showsTasks);
    PassRewardSystem->SetActive(!showsTasks);
    RefreshProcess();
    eventLog.EventLog(showsTasks ? "click_pass_task_tab" : "click_pass_reward_tab");
}

void PassSystem::RefreshProcess() {
    RefreshRedPoint();
    GetVavavoDodeObj->SetActive(!pass.HaveBuyVavavoDode());
}

void PassSystem::RefreshRedPoint() {
    redPointRewardObj->SetActive(pass.HaveRewardUnReceive());
}

void PassSystem::ShowTip() {
    TipObj->SetActive(true);
}

void PassSystem::HideTip() {
    TipObj->SetActive(false);
}

void PassSystem::Open(UI_TYPE page, const std::string& event) const {
    eventLog.EventLog(event);
    uiShowSe.Raise({page, UI_SHOW_TYPE::ADD_SHOW, true});
}

}  // namespace merrodale
