#include "progression/pass/pass_system.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/widgets/recycling_list.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"
#include "infrastructure/analytics/event_log_manager.h"
#include "infrastructure/helpers/helper.h"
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
    PassRewardSystem->ScrollTo(RowOfInterest());
}

void PassSystem::OnRefresh(bool isOn) {
    if (!isOn) return;
    const bool showsTasks = toggleTabTask->IsOn();
    PassSystemTaskArea->SetActive(showsTasks);
    PassSystemRewardArea->SetActive(!showsTasks);
    RefreshProcess();
    eventLog.EventLog(showsTasks ? "click_pass_task_tab" : "click_pass_reward_tab");
}

void PassSystem::RefreshProcess() {
    const PassLevelProgress progress = pass.GetWeedSeedLevelProcess();
    passRewardProcess->value = static_cast<float>(progress.amount) / static_cast<float>(progress.need);
    passRewardProcessText->SetText(Format("{0}/{1}", progress.amount, progress.need));
    passRewardLevel->SetText(Translate("pass_level", progress.level));
    redPointRewardObj->SetActive(pass.HaveRewardUnReceive());
    GetVavavoDodeObj->SetActive(!pass.HaveBuyVavavoDode());

    // The last row stands for every level beyond the table.
    PassRewardSystem->SetCount(pass.MaxIndex() + 1);
    PassTaskSystem->SetCount(static_cast<int>(pass.passTaskSystemDataSo.TaskSystemDataObjects.size()));
    RefreshTimes();
}

void PassSystem::RefreshTimes() {
    const auto [firstDay, lastDay] = pass.GetTime();
    seasonTimeText->SetText(Translate("pass_reward_end_time", Helper::CreateCountDownFormat(pass.PassDownTime())));
    seasonDaysText->SetText(Translate("pass_reward_end_time1", firstDay, lastDay));
    taskTimeText->SetText(Translate("pass_task_end_time", Helper::CreateCountDownFormat(pass.TaskDownTime())));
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

int PassSystem::RowOfInterest() const {
    const auto hasReward = [this](int level) {
        return pass.CouldCollectReward(level, false, false).CanCollect() ||
               pass.CouldCollectReward(level, true, false).CanCollect();
    };
    int level = 1;
    while (level < std::min(pass.Level(), pass.MaxIndex()) && !hasReward(level))
        ++level;
    return level - 1;
}

}  // namespace merrodale
