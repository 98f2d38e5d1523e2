#pragma once

#include "engine/scene/component.h"

namespace merrodale {

class BoxTable;
class Button;
class Image;
class PassSystemManager;
class Text;

/// The reward of one level on one track.
class PassReward : public Component {
public:
    PassReward(PassSystemManager& pass, const BoxTable& boxes, bool isHeight)
        : pass(pass), boxes(boxes), isHeight(isHeight) {}

    void Refresh(int rowLevel, bool isOpenEnded);
    void CollectReward();

    Button* button = nullptr;
    Image* rewardIcon = nullptr;
    Text* rewardCountText = nullptr;
    Text* rewardTimeCountText = nullptr;
    Node* rewardAllObj = nullptr;  // collected
    Node* lockedObj = nullptr;
    Node* readyObj = nullptr;

private:
    PassSystemManager& pass;
    const BoxTable& boxes;
    bool isHeight;  // on the premium track
    int level = 0;
    bool isMax = false;
};

/// One row of the pass's level list: the level's number between its two rewards.
class PassRewardItem : public Component {
public:
    explicit PassRewardItem(const PassSystemManager& pass) : pass(pass) {}

    /// The row after the table's last is the open-ended one.
    void Refresh(int index);

    Text* idText = nullptr;
    Node* idState = nullptr;
    PassReward* normalPassReward = nullptr;
    PassReward* vavavoDodeReward = nullptr;
    Node* maskNormalObj = nullptr;  // each dims its track's reward until that is reached
    Node* maskHeightObj = nullptr;
    Node* completeTipObj1 = nullptr;  // the level has been reached
    Node* completeTipObj2 = nullptr;  // and is the current one

private:
    const PassSystemManager& pass;
};

}  // namespace merrodale
