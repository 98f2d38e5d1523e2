/*
 * Draws one row of the reward ladder and its two cells from what PassSystemManager reports. A cell
 * remembers the level and the open-ended flag of its last refresh, and CollectReward claims with
 * exactly these, so a reused row must be refreshed before it can be tapped.
 */
#include "progression/pass/pass_reward_item.h"

#include "commerce/rewards/reward_art.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/text.h"
#include "engine/widgets/widget.h"
#include "progression/pass/pass_system_manager.h"

namespace merrodale {

void PassReward::Refresh(int rowLevel, bool isOpenEnded) {
    level = rowLevel;
    isMax = isOpenEnded;
    const PassRewardState state = pass.CouldCollectReward(level, isHeight, isMax);
    rewardIcon->SetSprite(RewardIcon(boxes, pass.GetRewardSprite(level, isHeight), false));
    // Asks for reached as well, so a level not yet reached never shows as collected.
    rewardAllObj->SetActive(state.reached && !state.uncollected);
    lockedObj->SetActive(!state.reached);
    readyObj->SetActive(state.CanCollect());
    button->SetInteractable(state.CanCollect());

    const std::optional<int> seconds = pass.GetTimeSecondRewardCount(level, isHeight, isMax);
    rewardTimeCountText->SetActive(seconds.has_value());
    // Whole minutes, rounded down: 150 seconds show as 2.
    if (seconds) rewardTimeCountText->SetText(Translate("shop_tip_18", *seconds / 60));
    rewardCountText->SetText(Translate("pass_reward_count", pass.GetRewardCount(level, isHeight, isMax)));
}

void PassReward::CollectReward() {
    pass.CollectReward(level, isHeight, Vec3(CanvasPositionOf(GetNode()), 0), isMax);
}

void PassRewardItem::Refresh(int index) {
    const int level = index + 1;
    // With maxIndex 30, index 29 shows 30 and index 30 shows ∞. That row has no free cell.
    const bool isOpenEnded = index == pass.maxIndex;
    idText->SetText(isOpenEnded ? "∞" : Format("{0}", level));
    normalPassReward->SetActive(!isOpenEnded);
    if (!isOpenEnded) normalPassReward->Refresh(level, false);
    vavavoDodeReward->Refresh(level, isOpenEnded);

    const bool isReached = pass.CouldCollectReward(level, false, isOpenEnded).reached;
    maskNormalObj->SetActive(!isReached);
    maskHeightObj->SetActive(!pass.CouldCollectReward(level, true, isOpenEnded).reached);
    Widget::Of(*idState).grey = !isReached;
    // At level 5, rows 1 to 5 have the green rail, but row 5 alone has the rays.
    completeTipObj1->SetActive(pass.Level() >= level);
    completeTipObj2->SetActive(pass.Level() == level);
}

}  // namespace merrodale
