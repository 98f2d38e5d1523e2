#pragma once

#include "engine/scene/component.h"

namespace merrodale {

class ButtonAdTicket;
class ButtonDiamond;
class DialogShow;
class Text;

/// Greets a player who has been away from a place with what it earned meanwhile: once, twice for an advert, or three
/// times for diamonds.
class OfflineDialog : public Component {
public:
    void OnContinue() { SendRewardAndClose(1); }
    void OnPlayAd() { SendRewardAndClose(2); }
    /// The diamonds have been paid.
    virtual void OnCostDiamond() { SendRewardAndClose(3); }

    DialogShow* dialogShow = nullptr;
    Text* textOfflineReward = nullptr;
    Text* textOfflineDuration = nullptr;
    Text* textOfflineLimit = nullptr;
    ButtonAdTicket* buttonAdTicket = nullptr;
    ButtonDiamond* buttonDiamond = nullptr;

private:
    virtual void SendRewardAndClose(int multiple) = 0;
};

}  // namespace merrodale
