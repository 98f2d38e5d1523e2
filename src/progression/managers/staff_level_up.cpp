/*
 * Fills the widgets of a staff page from a StaffProgress and runs the celebration after a
 * level-up. ShowProgress and ShowPrices only write to widgets and are there for a derived page's
 * OnRefresh to call. OnLevelUp goes the other way and calls that OnRefresh itself, so the page
 * shows the new level while the clip plays.
 */
#include "progression/managers/staff_level_up.h"

#include "engine/animation/clip_player.h"
#include "engine/core/format.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "infrastructure/helpers/number_text.h"
#include "progression/managers/manager_art.h"
#include "ui/sound/audio_manager.h"

namespace merrodale {
namespace {

// A need of 0 hides the text, so a level that takes one kind of card shows one price. With 3 owned
// of 5 needed, only the 3 turns red.
void ShowPrice(Text& text, int icon, const std::string& owned, bool isShort, std::int64_t need) {
    text.SetActive(need != 0);
    text.SetText(
        Format(isShort ? "<sprite={0}> <color=#FF0202>{1}</color>/{2}" : "<sprite={0}> {1}/{2}", icon, owned, need));
}

}  // namespace

void StaffLevelUp::ShowProgress(const StaffProgress& progress) {
    textTag->SetText(EnumName(progress.tag));
    imageTag->SetTone(ToneOf(progress.tag));
    imageActiveRole->grey = progress.level == 0;
    bgEffect->SetActive(progress.level > 0);
    textLevel->SetText(Translate("manager_tip_2", progress.level));
    textProgress->SetText(progress.isFullLevel ? Translate("manager_tip_11")
                                               : Format("{0}/{1}", progress.summonCards, progress.summonCardCost));
    // A full level shows a full bar whatever cards are held, and CardShare is not asked.
    progressBar->value = progress.isFullLevel ? 1 : progress.CardShare();
    objLevelUpButton->SetActive(!progress.isFullLevel);
    textButton->SetText(Translate(progress.level == 0 ? "manager_tip_1" : "manager_tip_3"));
}

void StaffLevelUp::ShowPrices(const StaffProgress& progress, int summonCardIcon, int hireCardIcon, double hireCards) {
    // BuildStaffLevelUp puts both prices in one row, so hiding the parent of this text hides the
    // two together.
    textPriceHireCard->GetNode().Parent()->SetActive(!progress.isFullLevel);
    // Only the text is shortened; the comparison uses the exact balance.
    ShowPrice(*textPriceHireCard, hireCardIcon, ToShortString(hireCards),
              hireCards < static_cast<double>(progress.hireCardCost), progress.hireCardCost);
    ShowPrice(*textPriceSummonCard, summonCardIcon, NumberText(progress.summonCards),
              progress.summonCards < progress.summonCardCost, progress.summonCardCost);
}

void StaffLevelUp::OnLevelUp() {
    AudioManager::ActionSfxPlayer(GetEngine(), "level_up");
    levelUpAnim->SetActive(true);
    // If the clip has been started again by the time this runs, IsPlaying keeps it visible instead
    // of hiding the new celebration.
    levelUpAnim->Play("jingli").Then(*this, [this] { levelUpAnim->SetActive(levelUpAnim->IsPlaying()); });
    OnRefresh();
}

}  // namespace merrodale
