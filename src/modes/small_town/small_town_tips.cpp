/*
 * Brings one site's display in line with its building's level and cycle. Refresh takes over the
 * level and has to come before Interval, which does nothing while the remembered level is 0. A tap
 * goes to SmallTownSo, which decides whether anything is paid.
 */
#include "modes/small_town/small_town_tips.h"

#include "engine/animation/model_clips.h"
#include "engine/animation/tween.h"
#include "engine/render/model.h"
#include "engine/scene/node.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "infrastructure/helpers/number_text.h"
#include "infrastructure/helpers/text_icons.h"
#include "modes/small_town/small_town_data.h"
#include "modes/small_town/small_town_guest.h"
#include "modes/small_town/small_town_names.h"
#include "modes/small_town/small_town_so.h"
#include "ui/sound/audio_manager.h"

namespace merrodale {
namespace {

constexpr float kEffectHeight = 3;

/// A new building springs from the ground; one that gains a level only bounces.
void Spring(Node& building, bool isNew) {
    // Ends a spring still under way, so that two animations do not drive the same scale.
    Tween::KillAll(building);
    building.SetLocalScale({1, isNew ? 0.1f : 0.85f, 1});
    // OutBack overshoots the full size a little before settling, which gives the bounce.
    Tween::Scale(building, 1, 0.6f).SetEase(Ease::OutBack);
}

}  // namespace

void SmallTownTips::Refresh() {
    // The former level is kept for comparison: 0 to 1 springs up as new, 3 to 4 bounces, and an
    // unchanged level does not animate.
    const int previousLevel = std::exchange(level, smallTownSo.GetLevel(type));
    const bool isBuilt = level > 0;
    SmallTownBuildTip->SetActive(!isBuilt);
    canvas->SetActive(isBuilt);
    people->SetActive(isBuilt);
    if (isBuilt) CreatePeople();
    ShowReward();

    // There is no building model outside a visit. The level has been taken over by then, so a
    // level gained in that time is not animated later.
    if (!festival) return;
    festival->SetActive(isBuilt);
    if (level > previousLevel) Spring(*festival, previousLevel == 0);
}

void SmallTownTips::CreatePeople() {
    smallTownGuest->CreateGuest();
    // The administrator and the DJ are created together, so a child here means that both exist.
    // CreateGuest does its own check for each slot.
    if (smallTownAdministratorRole->ChildCount() > 0) return;
    ModelClips(SpawnModel(*smallTownAdministratorRole, AdministratorModel(AdministratorOf(type))).GetNode())
        .Play("Speech");
    ModelClips(SpawnModel(*smallTownDj, Format("figures/dj?number={0}", ToInt(type))).GetNode()).Play("Dance1");
}

void SmallTownTips::ShowReward() {
    rewardText->SetText(SpriteTag(kExperienceIcon) + " " +
                        ToShortString(smallTownSo.GetSmallTownItemBuildReward(type)));
}

void SmallTownTips::Interval(float progress) {
    if (level == 0) return;
    SmallTownSliderTip->value = progress;
    // Either the bar or the full sign is shown, never both.
    SmallTownSliderTip->SetActive(progress < 1);
    fullObj->SetActive(progress >= 1);
    ShowReward();  // A boost may have begun or ended.
}

void SmallTownTips::ShowCollectEffect() {
    // Collections can happen while the site is hidden; they then show and play nothing.
    if (!GetNode().IsActive()) return;
    // Empties the bar without waiting for the next refresh, and updates the reward text that the
    // effect below copies.
    Interval(0);
    effectSE.Raise(
        {GAME_EFFECT_TYPE::SMALLTOWNREWARD, canvas->Position() + kUp * kEffectHeight, rewardText->GetText()});
    AudioManager::ActionSfxPlayer(GetEngine(), "coin");
}

void SmallTownTips::OnClick() {
    // With automatic collection the tap does nothing, because RefreshBuildProcess collects full
    // cycles. Otherwise SendSmallTownBuildReward itself ignores a cycle that is not full.
    const bool isAuto = smallTownSo.GetIsOpenAutoCollect(type);
    if (!isAuto) smallTownSo.SendSmallTownBuildReward(type);
}

}  // namespace merrodale
