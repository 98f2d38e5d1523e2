#pragma once

#include "engine/scene/component.h"
#include "infrastructure/channels/ui_channels.h"

namespace merrodale {

class EventLogManager;
class PassSystemManager;
class PassSystemRewardArea;
class PassSystemTaskArea;
class Toggle;

/// The battle pass's page: the seeds gathered so far, over a tab of level rewards and a tab of the day's tasks.
class PassSystem : public Component {
public:
    PassSystem(const PassSystemManager& pass, const EventLogManager& eventLog, UIShowSE& uiShowSe)
        : pass(pass), eventLog(eventLog), uiShowSe(uiShowSe) {}

    void OnCreate() override;
    void OnEnable() override;

    /// A tab was switched on or off.
    void OnRefresh(bool isOn);
    /// Seeds, rewards or the premium track have changed.
    void RefreshProcess();

    void ShowTip();
    void HideTip();
    /// `event` tells the analytics which of the page's two buttons it was.
    void ClickVavavoDodeInfo(const std::string& event) const { Open(UI_TYPE::VavavoDodeInfo, event); }
    void ClickAdd() const { Open(UI_TYPE::DiamondBuyWeedSeed, "click_add_weed_seed"); }

    Toggle* toggleTabReward = nullptr;
    Toggle* toggleTabTask = nullptr;
    Node* redPointRewardObj = nullptr;
    Node* GetVavavoDodeObj = nullptr;
    Node* TipObj = nullptr;

    PassSystemRewardArea* PassRewardSystem = nullptr;
    PassSystemTaskArea* PassTaskSystem = nullptr;

private:
    void Open(UI_TYPE page, const std::string& event) const;
    void RefreshRedPoint();

    const PassSystemManager& pass;
    const EventLogManager& eventLog;
    UIShowSE& uiShowSe;
};

}  // namespace merrodale
