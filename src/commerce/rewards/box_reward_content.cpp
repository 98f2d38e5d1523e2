/*
 * Fills the prize card for whichever kind of item a box gave. Show first switches on the one of
 * three cards that suits the item, then hands over to the initializer for its type. Plain rewards
 * and blueprint clips share the plain card and its picture, while all kinds share the count, so
 * each initializer has to overwrite what the previous item left there.
 */
#include "commerce/rewards/box_reward_content.h"

#include "commerce/rewards/reward_art.h"
#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "infrastructure/common_type/reward_kinds.h"
#include "infrastructure/global_data_manager.h"
#include "infrastructure/helpers/number_text.h"
#include "infrastructure/helpers/text_icons.h"
#include "modes/festival/festival_art.h"
#include "modes/small_town/pages/small_town_administrator_content_item.h"
#include "progression/managers/manager_content_item.h"
#include "ui/kit/theme.h"

namespace merrodale {

void BoxRewardContent::Show(const BoxItem& item) {
    const bool isManager = std::holds_alternative<ManagerCards>(item);
    const bool isAdministrator = std::holds_alternative<AdministratorCards>(item);
    managerContentItem->SetActive(isManager);
    administratorContentItem->SetActive(isAdministrator);
    // Everything that is neither a manager nor an administrator lands on the plain card, clips
    // included.
    objPlainCard->SetActive(!isManager && !isAdministrator);
    // Many clips are mostly sky, which would vanish on blue.
    objPlainCard->Get<kit::Plate>()->SetTone(std::holds_alternative<BlueprintClips>(item) ? kit::kGold : kit::kBlue);
    textTitle->SetActive(!isManager);  // A manager's card bears the name already.

    // The variant holds one alternative at a time, so no two of these initializers run for the
    // same item.
    if (const auto* reward = std::get_if<PlainReward>(&item)) InitializeNormal(*reward);
    if (const auto* cards = std::get_if<ManagerCards>(&item)) InitializeManager(*cards);
    if (const auto* cards = std::get_if<AdministratorCards>(&item)) InitializeAdministrator(*cards);
    if (const auto* clips = std::get_if<BlueprintClips>(&item)) InitializeClip(*clips);
}

void BoxRewardContent::InitializeNormal(const PlainReward& reward) {
    const bool isInWestWorld = globalData.IsInWestWorld();
    imageIcon->SetSprite(RewardIcon(reward.type, isInWestWorld));
    textTitle->SetText(Translate("reward_name_" + reward.type));
    // The icon sprite and the amount go into one string, and both icons follow the world the
    // player is in now.
    textIncrCount->SetText(SpriteTag(GetTextIconId(reward.type, isInWestWorld)) + " " + ToShortString(reward.amount));
}

// Sets no title, as Show has hidden it for managers.
void BoxRewardContent::InitializeManager(const ManagerCards& cards) {
    managerContentItem->Initialize(cards.type, true, false);
    managerContentItem->SetAsInBoxReward();
    textIncrCount->SetText(Format("+{0}", cards.count));
}

void BoxRewardContent::InitializeAdministrator(const AdministratorCards& cards) {
    administratorContentItem->Initialize(cards.type, true, false);
    administratorContentItem->SetAsInBoxReward();
    // The title stays visible for administrators, so it must be replaced here or the last item's
    // name would remain.
    textTitle->SetText(Translate(Format("administrator_name_{0}", cards.type)));
    textIncrCount->SetText(Format("+{0}", cards.count));
}

void BoxRewardContent::InitializeClip(const BlueprintClips& clips) {
    // A clip is known by two numbers, its festival type and its slot; the picture needs both, the
    // title just the type.
    imageIcon->SetSprite(FestivalClipPicture(clips.type, clips.slot));
    textTitle->SetText(Translate(Format("festival_title_{0}", clips.type)));
    textIncrCount->SetText(std::to_string(clips.count));
}

}  // namespace merrodale
