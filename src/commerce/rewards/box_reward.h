#pragma once

#include <optional>
#include <string>

#include "commerce/rewards/box_reward_so.h"
#include "engine/animation/tween.h"
#include "engine/scene/component.h"
#include "infrastructure/save/game_data.h"

namespace merrodale {

class BoxRewardContent;
class Button;
class ClipPlayer;
class DialogShow;
class EventLogManager;
class Image;
class ParticleSystem;
class RewardSendSo;
class Text;

/// The page that opens boxes, one after another until none of the map's is waiting. Each box stays in the saved line
/// until its last item has been shown and paid, so the page has no close button; covered by another page, it goes on
/// where it was, and left by a quit or a crash, the next start shows the rest.
class BoxReward : public Component {
public:
    /// Where the boxes come from: BoxRewardSo::WaitingBoxes, or a package's GlobalDataManager::PackageBoxIds.
    enum class Source { Rewards, Package };

    BoxReward(Source source, BoxRewardSo& boxRewardSo, const RewardSendSo& rewardSendSo, GlobalDataManager& globalData,
              const EventLogManager& eventLog);

    void OnEnable() override;
    void OnContinue();

    DialogShow* dialogShow = nullptr;
    ClipPlayer* animBox = nullptr;
    ClipPlayer* animLight = nullptr;
    ParticleSystem* animStar = nullptr;
    Image* imageShut = nullptr;
    Image* imageOpen = nullptr;
    Node* objAnimas = nullptr;  // holds the box
    Node* content = nullptr;    // rises out of it
    Node* card = nullptr;       // turns over within that
    Node* cardBack = nullptr;
    Node* cardFace = nullptr;
    Node* caption = nullptr;
    BoxRewardContent* boxRewardContent = nullptr;
    Text* textBoxName = nullptr;
    Text* textItemsLeft = nullptr;
    Node* objItemsLeft = nullptr;
    Button* continueBtn = nullptr;

private:
    bool TakeNextBox();
    void InitShowBoxReward();
    void ShowBoxReward();
    void CheckAndSendNextReward();
    void SetCouldClick();
    void OnContentShow();
    void Finish();

    Source source;
    BoxRewardSo& boxRewardSo;
    const RewardSendSo& rewardSendSo;
    GlobalDataManager& globalData;
    const EventLogManager& eventLog;

    std::string CurrentBoxRewardId;
    std::optional<WaitingBox> box;  // what is shown; the line holds what is still to pay
    std::string currentRewardType;  // what flies to its counter on continue, if anything
    Tween sequence;
};

}  // namespace merrodale
