/*
 * Writes one building's state into the widgets that a layout has attached. Refresh is the entry
 * point: it draws the title, level, picture and lock, and goes on to the figures and upgrade
 * buttons only for an open building. LevelUp handles taps on either button and does not redraw,
 * because the layouts listen for the level-up message and refresh from there.
 */
#include "modes/small_town/pages/small_town_architecture_item.h"

#include "engine/scene/engine.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "infrastructure/common_type/town_tables.h"
#include "infrastructure/helpers/number_text.h"
#include "infrastructure/save/storage_data_so.h"
#include "modes/small_town/pages/small_town_texts.h"
#include "modes/small_town/small_town_names.h"
#include "modes/small_town/small_town_so.h"
#include "ui/kit/theme.h"

namespace merrodale {

void SmallTownArchitectureItem::Refresh() {
    const bool isOpen = smallTownSo.GetIsUnLock(type);
    const int level = smallTownSo.GetLevel(type);
    textTitle->SetText(Translate(BuildingTitleKey(type)));
    textLevel->SetText(Translate("manager_tip_2", level));
    icon->SetSprite(BuildingSprite(*storage.SmallTownData, type));
    icon->grey = !isOpen;
    lockObj->SetActive(!isOpen);
    for (Node* node : unLockObj)
        node->SetActive(isOpen);
    // A locked building needs only its tip. The figures and buttons keep their old contents,
    // unseen, because the layouts put them under nodes in unLockObj.
    if (!isOpen) {
        lockTip->SetText(smallTownSo.GetUnLockTip(type));
        return;
    }
    ShowFigures(level);
    ShowUpgrade(level);
}

void SmallTownArchitectureItem::ShowFigures(int level) const {
    textAutoCollect->SetText(AutoCollectLine(GetEngine().Texts(), smallTownSo.GetIsOpenAutoCollect(type)));
    // Rounded, because the rate is kept per second in single precision.
    textIncome->SetText(
        Translate("small_town_income_tip", ToShortString(std::round(smallTownSo.GetSmallTownItemIncomePerHour(type)))));
    textDuration->SetText(Translate("small_town_duration_tip", smallTownSo.GetSmallTownItemDurationMinute(type)));

    // The kind of effect picks the wording, and the building supplies the value put into it.
    const SMALL_TOWN_EFFECT_TYPES effect = CommonType::SMALL_TWON_EFFECT_MAP(type);
    textEffect->SetText(Translate(Format("small_town_build_reward_{0}", effect), smallTownSo.GetEffectString(type)));
    // Hidden at the maximum level, where there is no next effect to announce.
    textNextEffect->SetActive(!smallTownSo.GetIsMaxLevel(type));
    textNextEffect->SetText(
        Translate(Format("small_town_next_effect_{0}", effect), smallTownSo.GetEffectString(type, level + 1)));
}

void SmallTownArchitectureItem::ShowUpgrade(int level) const {
    // A grey button still takes the tap, to say what is missing.
    const bool couldLevelUp = smallTownSo.CouldLevelUp(type);
    // Level 0 shows Build and a level such as 3 shows LevelUp, while at the maximum both are
    // hidden.
    buildObj->SetActive(level == 0);
    LevelUpObj->SetActive(level > 0 && !smallTownSo.GetIsMaxLevel(type));
    for (kit::Plate* button : {buildObj, LevelUpObj})
        button->SetTone(couldLevelUp ? kit::kGreen : kit::kGrey);

    const double experience = storage.SmallTownBuildEmpiricalBalance->Amount;
    const double need = smallTownSo.GetSmallTownItemLevelUpNeed(type);
    // Not shown at level 0, when the building is still to be built.
    textNeedEmpirical->SetActive(level > 0);
    // With 50 experience and a need of 80, the first amount is red. At exactly 80 it is plain,
    // because meeting the need is enough.
    textNeedEmpirical->SetText(Format(experience >= need ? "{0} {1}/{2} {1}" : "<color=#EA0048>{0} {1}</color>/{2} {1}",
                                      ToShortString(experience), Translate("small_town_empirical"), need));
}

void SmallTownArchitectureItem::LevelUp(Node& LevelUpTipTrans) {
    // Checked again on the tap, because a grey button also arrives here.
    if (smallTownSo.CouldLevelUp(type)) {
        smallTownSo.LevelUp(type);
    } else {
        tipsSe.Raise({LevelUpTipTrans, Translate("Insufficient_exp_tip")});
    }
}

}  // namespace merrodale
