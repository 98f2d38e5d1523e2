/*
 * Fills the page that shows the clips, bonuses and price of one festival type. The type is not
 * kept here: it is read from festivalSo.currentFestivalClipType on every refresh and again in
 * OnBuild, so it must be set before the page is enabled. OnRefresh turns the type's level into a
 * current and a next config row, hands these to ShowEffects and CheckPrice, and lets ShowClips
 * read the saved counts.
 */
#include "modes/festival/pages/festival_clips.h"

#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "infrastructure/config/global_config_data_manager.h"
#include "infrastructure/helpers/text_icons.h"
#include "infrastructure/save/storage_data_so.h"
#include "modes/festival/festival_art.h"
#include "modes/festival/festival_data.h"
#include "modes/festival/festival_data_so.h"
#include "modes/festival/festival_so.h"
#include "ui/kit/pictures.h"

namespace merrodale {

namespace {

std::string Becoming(const std::string& next) {
    return Format(" <sprite=20> <color=#929A8D> {0} </color>", next);
}

// The amount turns red when the balance cannot cover it. A need of 30 gives a plain "30" with 30
// or more in hand, and a red one with less, provided CanDecrAmount compares in the usual way.
std::string Price(int icon, int need, const BaseAmount& balance) {
    return Format(balance.CanDecrAmount(need) ? "<sprite={0}> {1}" : "<sprite={0}> <color=#EA0048>{1}</color>", icon,
                  need);
}

}  // namespace

void FestivalClips::OnRefresh() {
    const FESTIVAL_ORDER_TYPE type = festivalSo.currentFestivalClipType;
    const int level = festivalSo.GetFestivalLevel(type);
    const auto& rows = config.GetFestivalDataSo().FestivalDataBlueprintObject;
    // Rows are stored from level 1 at index 0, so rows.at(level) is the next level. At level 2 the
    // next row is at index 2 and the current one at index 1. Null stands for the last level and
    // hides the price row below.
    const FestivalDataBlueprintObject* next = festivalSo.IsMaxLevel(level) ? nullptr : &rows.at(level);

    titleText->SetText(Translate(Format("festival_title_{0}", type)));
    festivalImage->SetSprite(FestivalPicture(type));
    festivalImage->grey = level == 0;
    starTrans->SetLit(festivalSo.GetStar(type));
    textLevel->SetText(Translate("manager_tip_2", level));
    ShowClips();

    rewardObj->SetActive(level > 0);
    // Level 0 has no current row; without this check the index would be -1.
    if (level > 0) ShowEffects(rows.at(level - 1), next);
    objNextLevel->SetActive(next != nullptr);
    if (next) CheckPrice(*next);
    unlockBtn->SetActive(level == 0);
    buildBtn->SetActive(level > 0);
    // Both buttons get the same state, since the level alone decides which of them is visible.
    for (Button* button : {unlockBtn, buildBtn})
        button->SetInteractable(festivalSo.CheckCouldCompound(type));
}

void FestivalClips::ShowClips() {
    const FESTIVAL_ORDER_TYPE type = festivalSo.currentFestivalClipType;
    const auto* held = storage.FestivalData->Chips.Find(type);
    for (int slot = 0; slot < FestivalData::kClipSlots; ++slot) {
        // A type with no saved entry, or an entry without this slot, counts as zero, so the
        // picture is greyed and the badge hidden.
        const int count = held ? held->GetOr(slot, 0) : 0;
        clipImagesTrans[slot]->SetSprite(FestivalClipPicture(type, slot));
        clipImagesTrans[slot]->grey = count <= 0;
        clipBadges[slot]->SetActive(count > 0);
        clipCounts[slot]->SetText(NumberText(count));
    }
}

void FestivalClips::ShowEffects(const FestivalDataBlueprintObject& current, const FestivalDataBlueprintObject* next) {
    // Build cards and coins share one LevelUpEffect, so one text serves both lines. The next value
    // is appended only if there is a next level.
    const std::string bonus =
        " " + NumberText(current.LevelUpEffect, "p2") + (next ? Becoming(NumberText(next->LevelUpEffect, "p2")) : "");
    textRewardBuildEffect->SetText(SpriteTag(kBuildCardIcon) + bonus);
    textRewardCoinEffect->SetText(SpriteTag(config.GetCoinIcon()) + bonus);
    textRewardExperienceEffect->SetText(next ? Format("{0} {1}{2}", Translate("small_town_empirical"),
                                                      current.RewardEmpirical,
                                                      Becoming(NumberText(next->RewardEmpirical)))
                                             : Format("Empirical {0}", current.RewardEmpirical));
}

// The cost of reaching a level stands in that level's own row, so the caller passes the next row.
// Unlocking from level 0 is priced by the row at index 0.
void FestivalClips::CheckPrice(const FestivalDataBlueprintObject& row) {
    textRebuildHire->SetText(Price(config.GetHireCoinIcon(), row.LevelUpNeedHireCard, *storage.HireCardBalance));
    textRebuildBuilds->SetText(Price(kBuildCardIcon, row.LevelUpNeedBuildCard, *storage.BuildingCardBalance));
}

void FestivalClips::OnBuild() const {
    festivalSo.CompoundClips(festivalSo.currentFestivalClipType);
}

void FestivalClips::ShowFestivalBluePrintTip() const {
    showTipsSE.Raise({*tipTrans, Translate("festival_blueprint_tip")});
}

}  // namespace merrodale
