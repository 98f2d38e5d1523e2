#pragma once

#include "progression/hud/offline_dialog.h"

namespace merrodale {

class EventLogManager;
class OfflineSo;
class RewardSendSo;

/// The town coins that the buildings earned since the player's last visit.
class SmallTownOffline : public OfflineDialog {
public:
    SmallTownOffline(OfflineSo& offlineSo, const RewardSendSo& rewardSendSo, const EventLogManager& eventLog)
        : offlineSo(offlineSo), rewardSendSo(rewardSendSo), eventLog(eventLog) {}

    void OnCreate() override;
    void OnRefresh();
    void OnCostDiamond() override;

private:
    void SendRewardAndClose(int multiple) override;

    OfflineSo& offlineSo;
    const RewardSendSo& rewardSendSo;
    const EventLogManager& eventLog;
};

}  // namespace merrodale
