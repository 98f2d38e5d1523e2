#pragma once

#include "engine/scene/component.h"
#include "infrastructure/channels/ui_channels.h"
#include "modes/west_world/milestone_so.h"

namespace merrodale {

class Image;
class Text;

/// One cell of the milestone page: a reward, and the coins that earn it.
class MilestoneRewardItem : public Component {
public:
    MilestoneRewardItem(MilestoneSo milestoneSo, ShowTipsSE& showTipsSE)
        : milestoneSo(milestoneSo), showTipsSE(showTipsSE) {}

    void SetValue(const RewardObject& reward, double dollarCount);
    void InitShowState(bool isTicked);
    /// For collecting: what was missed is grey.
    void InitGetState(bool isReached);
    void ShowTip() const;

    Text* title = nullptr;
    Image* icon = nullptr;
    Text* countText = nullptr;
    Text* needText = nullptr;
    Node* tipBtn = nullptr;
    Node* toggle = nullptr;

private:
    MilestoneSo milestoneSo;
    ShowTipsSE& showTipsSE;
    std::string tipKey;
};

}  // namespace merrodale
