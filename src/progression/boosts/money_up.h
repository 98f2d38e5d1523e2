#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace merrodale {

class ButtonAdTicket;
class ButtonClick;
class MoneyUpSo;
class RewardSendSo;
class Slider;
class Text;

/// The mark of one advert on the way to the chest.
class MoneyUpWatchAdCompleteCountItem : public Component {
public:
    void SetContent(bool isCompleted);

    Node* objOn = nullptr;
    Node* objOff = nullptr;
};

/// The page of the double-income boost: the time left, the adverts watched towards the chest, and the chest.
class MoneyUp : public Component {
public:
    /// What differs between the factories' page and the town's.
    struct Offer {
        const char* placement;  // of the advert
        const char* descriptionKey;
        const char* boxId;
    };

    MoneyUp(Offer offer, MoneyUpSo& moneyUpSo, RewardSendSo& rewardSendSo)
        : offer(offer), moneyUpSo(moneyUpSo), rewardSendSo(rewardSendSo) {}

    void OnEnable() override;
    void OnInterval();
    void OnClickAddMoneyUpDuration();
    void OnClickClaimBoxReward();

    const Offer offer;
    Slider* imgProgress = nullptr;
    Text* textDesc = nullptr;
    Text* textCurrentMultiHours = nullptr;
    Text* textClaimRewardCountdown = nullptr;
    Node* objClaimReward = nullptr;
    ButtonClick* buttonClaimReward = nullptr;
    ButtonAdTicket* buttonAdTicket = nullptr;
    std::vector<MoneyUpWatchAdCompleteCountItem*> moneyUpWatchAdCompleteCountItems;

private:
    MoneyUpSo& moneyUpSo;
    RewardSendSo& rewardSendSo;
};

}  // namespace merrodale
