#pragma once

#include "engine/core/channel.h"
#include "engine/scene/component.h"

namespace merrodale {

class ButtonAdTicket;
class ButtonDiamond;
class DialogShow;
class EventLogManager;
class OfflineSo;
class RewardSendSo;
class Text;

/// Greets a player who has been away with the coins earned meanwhile: once, twice for an advert, or three times for
/// diamonds.
class Offline : public Component {
public:
    Offline(OfflineSo& offlineSo, const RewardSendSo& rewardSendSo, const EventLogManager& eventLog);

    void OnCreate() override;
    void OnRefresh();

    void OnContinue() { SendRewardAndClose(1); }
    void OnPlayAd() { SendRewardAndClose(2); }
    /// The diamonds have been paid.
    void OnCostDiamond();

    DialogShow* dialogShow = nullptr;
    Text* textOfflineReward = nullptr;
    Text* textOfflineDuration = nullptr;
    Text* textOfflineLimit = nullptr;
    ButtonAdTicket* buttonAdTicket = nullptr;
    ButtonDiamond* buttonDiamond = nullptr;

private:
    void SendRewardAndClose(int multiple);

    OfflineSo& offlineSo;
    const RewardSendSo& rewardSendSo;
    const EventLogManager& eventLog;
};

}  // namespace merrodale
