#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/channel.h"
#include "engine/scene/component.h"

namespace merrodale {

class EventLogManager;
class GlobalDataManager;
class InterstitialVideoManager;
class OrvaneSystem;
class RewardVideoLogManager;
class Text;

/// The button behind every reward that costs an advert. It is free for a VIP, takes a ticket from a player who has one,
/// and otherwise shows the advert; while its page makes the player wait, it counts down instead.
class ButtonAdTicket : public Component {
public:
    ButtonAdTicket(GlobalDataManager& globalData, OrvaneSystem& orvaneSystem, InterstitialVideoManager& interstitials,
                   RewardVideoLogManager& videoLog, const EventLogManager& eventLog, Channel<>& balanceUpdatedSE);

    /// Names the placement for the analytics, sets the translated label, and the Unix time before which it counts down.
    void OnRefresh(const std::string& placement, const std::string& desc, std::int64_t waitEnd = 0);
    /// Shows the face that applies now.
    void OnRefresh();
    /// Pays as the face says, and then runs `OnClickEvent` and saves.
    void OnClick();

    void OnEnable() override;
    void OnUpdate(float deltaTime) override;

    /// The page's reward.
    std::function<void()> OnClickEvent;

    Node* objButtonPlayAd = nullptr;
    Node* objButtonAdTicket = nullptr;
    Node* objButtonVip = nullptr;
    Node* objwaitTime = nullptr;
    std::vector<Text*> textDesc;
    Text* textPrice = nullptr;
    Text* waitTimeText = nullptr;

private:
    bool IsFree() const;
    void SuccessPlayAd();
    void AfterPlayAd();

    GlobalDataManager& globalData;
    OrvaneSystem& orvaneSystem;
    InterstitialVideoManager& interstitials;
    RewardVideoLogManager& videoLog;
    const EventLogManager& eventLog;
    Channel<>& balanceUpdatedSE;

    std::string adChannel;
    std::int64_t endTime = 0;
    float timer = 0;
};

}  // namespace merrodale
