/*
 * Draws a staff card from what the derived class describes. Introduce sets the fixed parts and the
 * display options, and OnRefresh asks Describe for the rest each time, so the card keeps no copy
 * of level or cards. Being locked, hired or a reward then decides which parts show.
 */
#include "progression/managers/staff_card.h"

#include "engine/core/format.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "progression/managers/manager_art.h"

namespace merrodale {

void StaffCard::Introduce(const std::string& portrait, const std::string& name, const std::string& duty,
                          bool showLevelInfo, bool showCondition) {
    // Set before the OnRefresh below, which would otherwise return at once.
    isIntroduced = true;
    showsLevelInfo = showLevelInfo;
    showsCondition = showCondition;
    imageActiveIcon->SetSprite(portrait);
    textName->SetText(name);
    if (textDuty != nullptr) textDuty->SetText(duty);
    OnRefresh();
}

void StaffCard::OnRefresh() {
    if (!isIntroduced) return;
    // The names bind by position, so they must follow the order of the fields in Content.
    const auto [progress, isUnlocked, lockReason, effect] = Describe();
    // A reward is never drawn as locked, even if its manager still is.
    const bool isLocked = !isUnlocked && !isReward;
    const bool isHired = progress.level > 0;

    button->SetEnabled(!isLocked && !isReward);
    objLocked->SetActive(isLocked);
    textLocked->SetActive(isLocked && showsCondition);
    textLocked->SetText(HideLockedDesc ? "---" : lockReason);
    ObjRedPoint->SetActive(progress.canLevelUp && !isReward);
    imageActiveIcon->grey = !isHired && !isReward;
    imageAvatarBackground->SetTone(isLocked ? kit::kGrey : ToneOf(progress.tag));
    // Offers hiring on an open card at level 0. It shows even when the cards do not suffice, in
    // grey instead of green.
    objButton->SetActive(!isHired && !isLocked && !isReward);
    objButton->SetTone(progress.canLevelUp ? kit::kGreen : kit::kGrey);

    objLevelBg->SetActive(showsLevelInfo && isHired);
    textLevel->SetText(Translate("plantation_tip_3", progress.level));
    objProgress->SetActive(showsLevelInfo && (isHired || isReward) && !progress.isFullLevel);
    textProgress->SetText(Format("{0}/{1}", progress.summonCards, progress.summonCardCost));
    imageProgress->value = progress.CardShare();

    textViceTitle->SetActive(isHired);
    textViceTitle->SetText(effect);
}

void StaffCard::SetAsInBoxReward() {
    // Nothing in this class clears the flag, so the card stays a reward from here on.
    isReward = true;
    OnRefresh();
}

void StaffCard::OnUnlock() {
    Hire();
    OnRefresh();
}

}  // namespace merrodale
