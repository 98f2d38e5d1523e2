/*
 * Fills one card of the package page either as a manager's card or as a currency. Init parses the
 * reward type, switches on the matching area and passes on to the method that fills it. The count
 * text is shared by both forms.
 */
#include "modes/west_world/pages/package_reward_item.h"

#include "commerce/rewards/reward_art.h"
#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "infrastructure/global_data_manager.h"
#include "infrastructure/helpers/number_text.h"
#include "infrastructure/helpers/text_icons.h"
#include "progression/managers/manager_content_item.h"
#include "progression/managers/manager_so.h"

namespace merrodale {

void PackageRewardItem::Init(const std::string& rewardType, double rewardAmount) {
    const auto managerType = ParseEnum<MANAGER_TYPE>(rewardType);
    // Both areas are set on every call, so exactly one of the two is active whatever the card
    // showed before.
    managerArea->SetActive(managerType.has_value());
    currencyArea->SetActive(!managerType);
    // The package page sends the rewards before it makes its cards, so this asks after the grant.
    // The value is read only if the type parsed as a manager.
    redTip->SetActive(managerType && managerSo.CanLevelUp(*managerType));
    if (managerType) {
        ShowManager(*managerType, rewardAmount);
    } else {
        ShowCurrency(rewardType, rewardAmount);
    }
}

void PackageRewardItem::ShowManager(MANAGER_TYPE managerType, double rewardAmount) {
    managerArea->Initialize(managerType, true, false);
    managerArea->SetAsInBoxReward();
    countText->SetText("+" + ToShortString(rewardAmount));
}

void PackageRewardItem::ShowCurrency(const std::string& rewardType, double rewardAmount) {
    // The map decides both the picture and the small icon in the count.
    const bool isInWestWorld = globalData.IsInWestWorld();
    currencyIcon->SetSprite(RewardIcon(rewardType, isInWestWorld));
    textTitle->SetText(Translate("reward_name_" + rewardType));
    countText->SetText(SpriteTag(GetTextIconId(rewardType, isInWestWorld)) + " " + ToShortString(rewardAmount));
}

}  // namespace merrodale
