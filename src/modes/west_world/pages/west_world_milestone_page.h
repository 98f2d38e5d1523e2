#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "infrastructure/channels/ui_channels.h"

namespace merrodale {

class Button;
class DialogShow;
class EventLogManager;
class GlobalDataManager;
class MilestoneRewardItem;
class Text;
class WestWorldManager;
class WestWorldMilestoneDataSo;

/// The milestones and their rewards. While Daru Direv is open it is the way there; once a visit is over, it is where
/// the rewards are collected, and then it has no other way out.
class WestWorldMilestonePage : public Component {
public:
    struct Links {
        WestWorldManager& manager;
        const WestWorldMilestoneDataSo& westWorldMilestoneSo;
        GlobalDataManager& globalData;
        const EventLogManager& eventLog;
        UIShowSE& uiShowSe;
    };

    explicit WestWorldMilestonePage(Links links) : links(links) {}

    void OnEnable() override;
    void RefreshCountDown();
    void OnJoin();
    /// Hands the rewards to the package page and wipes the frontier factory.
    void OnCollect();

    DialogShow* myDialogShow = nullptr;
    Text* title = nullptr;
    Text* countDownText = nullptr;
    Text* bestText = nullptr;
    Node* countDownArea = nullptr;
    Node* introduce1 = nullptr;
    Node* introduce2 = nullptr;
    Node* closeBtn = nullptr;
    Node* collectBtn = nullptr;
    Button* joinBtn = nullptr;
    std::vector<MilestoneRewardItem*> rewardItems;

private:
    void FillRewards(bool showGetState);

    Links links;
};

}  // namespace merrodale
