#pragma once

#include "progression/hud/offline_dialog.h"

namespace merrodale {

class EventLogManager;
class OfflineSo;
class RewardSendSo;

/// The coins that a factory earned while the player was away.
class Offline : public OfflineDialog {
public:
    Offline(OfflineSo& offlineSo, const RewardSendSo& rewardSendSo, const EventLogManager& eventLog);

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
