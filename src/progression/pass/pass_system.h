#pragma once

#include "engine/scene/component.h"
#include "infrastructure/channels/ui_channels.h"

namespace merrodale {

class EventLogManager;
class PassSystemManager;
class RecyclingList;
class Slider;
class Text;
class Toggle;

/// The battle pass's page: the seeds gathered so far, over a tab of level rewards and a tab of the day's tasks. It
/// reads every number from the manager when it refreshes.
class PassSystem : public Component {
public:
    PassSystem(const PassSystemManager& pass, const EventLogManager& eventLog, UIShowSE& uiShowSe)
        : pass(pass), eventLog(eventLog), uiShowSe(uiShowSe) {}

    void OnCreate() override;
    void OnEnable() override;

    /// A tab was switched on or off.
    void OnRefresh(bool isOn);
    /// Seeds, tasks, rewards or the premium track have changed.
    void RefreshProcess();
    void RefreshTimes();

    void ShowTip();
    void HideTip();
    /// `event` tells the analytics which of the page's two buttons it was.
    void ClickVavavoDodeInfo(const std::string& event) const { Open(UI_TYPE::VavavoDodeInfo, event); }
    void ClickAdd() const { Open(UI_TYPE::DiamondBuyWeedSeed, "click_add_weed_seed"); }

    Slider* passRewardProcess = nullptr;
    Text* passRewardProcessText = nullptr;
    Text* passRewardLevel = nullptr;

    Toggle* toggleTabReward = nullptr;
    Toggle* toggleTabTask = nullptr;
    Node* redPointRewardObj = nullptr;
    Node* GetVavavoDodeObj = nullptr;
    Node* TipObj = nullptr;

    Node* PassSystemRewardArea = nullptr;
    RecyclingList* PassRewardSystem = nullptr;
    Text* seasonTimeText = nullptr;
    Text* seasonDaysText = nullptr;

    Node* PassSystemTaskArea = nullptr;
    RecyclingList* PassTaskSystem = nullptr;
    Text* taskTimeText = nullptr;

private:
    void Open(UI_TYPE page, const std::string& event) const;
    /// The row of the lowest level that has a reward waiting, or else that of the current level.
    int RowOfInterest() const;

    const PassSystemManager& pass;
    const EventLogManager& eventLog;
    UIShowSE& uiShowSe;
};

}  // namespace merrodale
