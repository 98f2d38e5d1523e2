/*
 * Draws the card of one blueprint type and passes its taps on. OnRefresh works out the state of
 * the card from the level, the compound check and the unlock check, and ShowTerms adds what an
 * order would ask and pay. ShowClip leaves the type in festivalSo, where the clip page picks it
 * up.
 */
#include "modes/festival/pages/festival_content_blue_print_item.h"

#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "infrastructure/helpers/helper.h"
#include "infrastructure/helpers/number_text.h"
#include "infrastructure/helpers/text_icons.h"
#include "modes/festival/festival_order_so.h"
#include "modes/festival/festival_so.h"
#include "ui/kit/pictures.h"

namespace merrodale {

void FestivalContentBluePrintItem::OnRefresh() {
    const int level = festivalSo.GetFestivalLevel(type);
    const bool canCompound = festivalSo.CheckCouldCompound(type);
    // Compounding from level 0 is the unlock. At higher levels canCompound still lights the red
    // point, but this button stays hidden.
    const bool canUnlock = canCompound && level == 0;
    const auto [isUnlocked, reason] = festivalSo.IsUnlocked(type);

    imageIcon->grey = level == 0;
    starObj->SetLit(festivalSo.GetStar(type));
    ObjRedPoint->SetActive(canCompound);
    objMain->SetActive(isUnlocked);
    UnLockBtn->SetActive(canUnlock);
    // A locked card shows its reason only while it cannot be unlocked by a tap; otherwise the
    // unlock button takes that place.
    objLocked->SetActive(!isUnlocked && !canUnlock);
    textLockedDesc->SetText(reason);
    objLevel->SetActive(level > 0);
    textLevel->SetText(Translate("manager_tip_2", level));
    // The clip button follows a check of its own, not isUnlocked, so the tip beside it has a
    // wording for either state.
    clipBtn->SetActive(festivalSo.IsUnlockedByTimes(type).unlocked);
    textClipBtnTip->SetText(Translate(isUnlocked ? "festival_clip_tip1" : "festival_clip_tip2"));
    ShowTerms();
}

void FestivalContentBluePrintItem::ShowTerms() {
    const auto need = [](int icon, double amount, const char* gap = " ") {
        return Format("<size=60><sprite={0}></size>{1}{2}", icon, gap, ToShortString(amount));
    };
    // Materials, build time and rewards are all worked out from this one template, so the numbers
    // on the card belong together.
    const FestivalOrderObject festivalOrderObject = festivalOrderSo.GetTemplate(type);
    const FestivalMaterials materials = festivalOrderSo.GetRequiredMaterials(festivalOrderObject);
    textRequiredWeedProduct->SetText(need(festivalOrderSo.GetWeedProductIconId(), materials.WeedProduct));
    textRequiredWeedCake->SetText(need(kWeedCakeIcon, materials.WeedCake));
    textRequiredWeedWine->SetText(need(kWeedWineIcon, materials.WeedWine, "  "));
    textRequiredBuildTime->SetText(
        Translate("festival_tip_8",
                  Helper::CreateCountDownFormatText(festivalOrderSo.GetRequiredBuildTime(festivalOrderObject))));

    const FestivalOrderSo::Rewards rewards = festivalOrderSo.GetRequiredRewards(festivalOrderObject);
    textRewardBuildCard->SetText(Format("<sprite=1>  <color=#F58C03>{0}</color>", rewards.buildCards));
    textRewardEmpirical->SetText(
        Format("{0}  <color=#04E814>{1}</color>", Translate("small_town_empirical"), rewards.experience));
    objFreeChest->SetActive(festivalOrderObject.SendFreeChest);
}

void FestivalContentBluePrintItem::ShowClip() const {
    // The type has to be stored before the page is raised, because the clip page reads it when it
    // is enabled and would otherwise draw the type chosen earlier.
    festivalSo.currentFestivalClipType = type;
    uiShowSE.Raise({UI_TYPE::FestivalClips, UI_SHOW_TYPE::ADD_SHOW, true});
}

void FestivalContentBluePrintItem::UnLock() const {
    festivalSo.CompoundClips(type);
}

}  // namespace merrodale
