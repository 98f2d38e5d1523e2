/*
 * Fills one reward cell with its title, picture, amount and price in coins, then marks it as
 * reached or not. SetValue also settles which tip ShowTip raises, so it has to run before the info
 * button can be tapped.
 */
#include "modes/west_world/pages/milestone_reward_item.h"

#include "commerce/rewards/reward_data_so.h"
#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "engine/widgets/widget.h"
#include "infrastructure/common_type/reward_kinds.h"
#include "infrastructure/helpers/number_text.h"
#include "infrastructure/helpers/text_icons.h"

namespace merrodale {

void MilestoneRewardItem::SetValue(const RewardObject& reward, double dollarCount) {
    const std::string& type = reward.RewardType;
    if (type == CommonType::REWARD_BOX) {
        title->SetText(Translate("shop_title_" + reward.BoxId));
        tipKey = "shop_tip_" + reward.BoxId;
    } else if (MilestoneSo::IsManager(type)) {
        title->SetText(Translate("manager_name_" + type));
        tipKey = "manager_title_" + type;
    } else {
        title->SetText(Translate("reward_name_" + type));
    }
    // With no tip key the reward counts as a currency: the info button is hidden and 500 reads
    // "500", where three boxes or manager cards read "X 3".
    const bool isCurrency = tipKey.empty();
    tipBtn->SetActive(!isCurrency);
    icon->SetSprite(milestoneSo.IconOf(reward));
    countText->SetText(Format(isCurrency ? "{0}" : "X {0}", reward.RewardAmount));
    needText->SetText(SpriteTag(kWestWorldCoinIcon) + " " + ToShortString(dollarCount));
}

void MilestoneRewardItem::InitShowState(bool isTicked) {
    toggle->SetActive(isTicked);
}

void MilestoneRewardItem::InitGetState(bool isReached) {
    toggle->SetActive(isReached);
    // Grey is set on the cell's own widget and written both ways, so a reached cell gets its
    // colours back.
    Widget::Of(GetNode()).grey = !isReached;
}

void MilestoneRewardItem::ShowTip() const {
    showTipsSE.Raise({*tipBtn, Translate(tipKey)});
}

}  // namespace merrodale
