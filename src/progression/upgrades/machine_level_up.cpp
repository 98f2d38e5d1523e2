/*
 * Runs the sheet of one machine: its build offer, or its figures, level bar and upgrade buttons.
 * OnEnable copies the active machine from MachineLevelUpSo into currentType, and everything after
 * that works on the copy. OnRefresh then fills either the unbuilt or the built view. The button
 * handlers pass the change to MachineSo or MachineLevelUpSo, while TurnPage hides the sheet,
 * changes the active machine and shows the sheet again so that OnEnable picks it up.
 */
#include "progression/upgrades/machine_level_up.h"

#include <algorithm>
#include <array>

#include "commerce/shop/button_coin_purchase.h"
#include "engine/animation/clip_player.h"
#include "engine/core/clock.h"
#include "engine/core/numbers.h"
#include "engine/scene/engine.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "factory/machines/machine_data.h"
#include "factory/machines/machine_data_so.h"
#include "factory/machines/machine_level_up_so.h"
#include "factory/machines/machine_so.h"
#include "infrastructure/common_type/manager_tables.h"
#include "infrastructure/common_type/tuning.h"
#include "infrastructure/config/global_config_data_manager.h"
#include "infrastructure/global_data_manager.h"
#include "infrastructure/helpers/number_text.h"
#include "progression/managers/manager_content_item.h"
#include "progression/managers/manager_data.h"
#include "progression/offers/offer_data.h"
#include "progression/tutorial/guide_so.h"
#include "progression/upgrades/machine_art.h"
#include "ui/pages/dialog_show.h"

namespace merrodale {

using enum MACHINE_TYPE;

namespace {

// The order in which the page arrows step through the machines. Each machine that can be opened
// has to be listed: one that is missing would count as place 11, just past the end, and its
// previous page would be CIGARETTE_3.
constexpr std::array MACHINE_TYPE_SEQ{CLIP_1,     BAGGING_1,  BAGGING_2,   BAGGING_3,   CLIP_2,     BOTTLING_1,
                                      BOTTLING_2, BOTTLING_3, CIGARETTE_1, CIGARETTE_2, CIGARETTE_3};

constexpr std::array progressAnimationNames{"jindutiao1", "jindutiao2", "jindutiao3"};
constexpr int kSpeedLevelsPerEvolution = 25;
constexpr int kLastEvolution = 3;
// Compared with the machine's own level, not with its speed level, although evolutions also come
// every 25.
constexpr int kSpecialOfferLevel = 25;
constexpr int kVibrationMilliseconds = 20;

}  // namespace

void MachineLevelUp::OnEnable() {
    currentType = links.machineLevelUpSo.CurrentActiveMachineType;
    currentManagerType = CommonType::GetManagerTypeByTargetName(EnumName(currentType));
    textTitle->SetText(Translate(MachineTitleKey(currentType)));
    textPurpose->SetText(Translate("machine_line_" + MachineSo::GetMachineCategory(currentType)));
    imageIcon->SetSprite(ProductSprite(currentType));
    // Has to happen before OnRefresh, which refreshes this strip for the manager set here.
    managerContentItem->Initialize(currentManagerType, false, false);
    OnRefresh();
}

void MachineLevelUp::OnDisable() {
    // Closing the sheet sends the camera home. When a page is turned the sheet is hidden as well,
    // but the camera is about to go to the next machine.
    if (!isTurningPage) links.cameraViewChangeSE.Raise({CAMERA_VIEW_TYPE::DEFAULT});
}

const MachineStateObject& MachineLevelUp::State() const {
    return links.globalData.StorageDataSo.MachineData->At(currentType);
}

std::optional<MACHINE_TYPE> MachineLevelUp::BuiltNeighbour(int places) const {
    // The place is signed, so one step back from CLIP_1 gives -1 and is caught by the range test
    // before the list is indexed. From CLIP_2 at place 4, a step forward gives BOTTLING_1 at place
    // 5. An unbuilt neighbour ends the paging and is not skipped.
    const auto place = std::ranges::find(MACHINE_TYPE_SEQ, currentType) - MACHINE_TYPE_SEQ.begin() + places;
    if (place < 0 || place >= std::ssize(MACHINE_TYPE_SEQ) || !links.machineSo.IsBuilt(MACHINE_TYPE_SEQ[place]))
        return std::nullopt;
    return MACHINE_TYPE_SEQ[place];
}

bool MachineLevelUp::IsAboutToEvolve() const {
    // True when the next speed level is a multiple of 25: at level 24 it holds, at level 25 it no
    // longer does.
    return (State().SpeedLevel + 1) % kSpeedLevelsPerEvolution == 0;
}

std::optional<int> MachineLevelUp::MissingManagerLevel() const {
    const int evolution = links.machineSo.GetMachineEvolveLevel(currentType).first;
    // The manager matters only on the step into an evolution, and not after the last one. A
    // manager exactly at the needed level is enough.
    if (!IsAboutToEvolve() || evolution >= kLastEvolution) return std::nullopt;
    // The evolution already reached is the index of the level required for the next.
    const int needed = links.config.GetRemoteConfig(evolution);
    if (links.globalData.StorageDataSo.ManagerData->At(currentManagerType).Level >= needed) return std::nullopt;
    return needed;
}

void MachineLevelUp::OnRefresh() {
    const bool isBuilt = State().IsBuilt;
    pagePrev->SetInteractable(BuiltNeighbour(-1).has_value());
    pageNext->SetInteractable(BuiltNeighbour(1).has_value());
    imageMachineIcon->SetSprite(MachineSprite(links.machineSo, currentType));
    imageMachineIcon->grey = imageIcon->grey = !isBuilt;
    managerContentItem->OnRefresh();

    // Everything for a built machine is switched first. RefreshUnbuilt may then turn
    // objMachineContent back on if the machine can be built.
    for (Node* content : {objLevelContent, objSpeedContent, objUpgrades, objMachineContent})
        content->SetActive(isBuilt);
    objLevelContentBuild->SetActive(false);
    objLevelContentLocked->SetActive(false);
    if (!isBuilt) {
        RefreshUnbuilt();
        return;
    }
    RefreshFigures();
    RefreshLevelBar();
    RefreshButtons();
}

void MachineLevelUp::RefreshUnbuilt() {
    const auto [canBuild, reason] = links.machineSo.CanBuild(currentType);
    (canBuild ? objLevelContentBuild : objLevelContentLocked)->SetActive(true);
    objMachineContent->SetActive(canBuild);
    buttonCoinPurchaseBuild->OnRefresh(links.config.GetMachineDataSo().At(currentType).UnlockPrice);
    textLevelContentLocked->SetText(reason);
    // An unbuilt machine has no figures, and these dashes also replace those left from a machine
    // shown before.
    textIncome->SetText("---");
    textDuration->SetText("---");
}

void MachineLevelUp::RefreshFigures() {
    const MachineLevelUpSo& rules = links.machineLevelUpSo;
    const std::string coin = Format("<sprite={0}>  ", links.config.GetCoinIcon());
    textIncome->SetText(
        Translate("machine_tip_3_new", coin, ToShortString(rules.GetCurrentIncomePerMinByType(currentType))));
    textDuration->SetText(Translate("machine_tip_4", rules.GetCurrentMachineDurationByType(currentType)));
    textLevelSpeed->SetText(Translate("plantation_tip_3", State().SpeedLevel));

    const auto [evolution, nextEvolution] = links.machineSo.GetMachineEvolveLevel(currentType);
    objEvolve->SetActive(evolution < kLastEvolution);
    // The speed level at which the next evolution comes: for evolution 2 that is 2 * 25 = 50.
    textEvolveLevel->SetText(Translate("plantation_tip_10", nextEvolution * kSpeedLevelsPerEvolution));
}

void MachineLevelUp::RefreshLevelBar() {
    const MachineDataSo& table = links.config.GetMachineDataSo();
    const std::vector<double>& bonuses = table.At(currentType).LevelCoefficients;
    const int level = State().Level;
    // Finds the first interval above the level. With intervals 1, 10 and 25, level 10 already
    // belongs to the stretch from 10 to 25, so next is 2. The intervals must be sorted and start
    // no higher than the lowest level, or next - 1 below would wrap around.
    const auto next =
        static_cast<std::size_t>(std::ranges::upper_bound(table.LevelInterval, level) - table.LevelInterval.begin());
    // The bonuses are matched to the intervals by index, so there must be at least one and no more
    // of them than intervals.
    const bool hasBonusAhead = next < bonuses.size();

    textLevelLeft->SetText(Translate("plantation_tip_3", level));
    textLevelCenter->SetText(Format("<sprite={0}>   x{1}", links.config.GetCoinIcon(),
                                    ToShortString(hasBonusAhead ? bonuses[next] : bonuses.back())));
    textLevelCaption->SetText(Translate(hasBonusAhead ? "machine_next_bonus" : "machine_all_bonuses"));
    textLevelRight->SetActive(hasBonusAhead);
    // Past the last bonus the bar stands nearly full, and only creeps.
    float fill = std::min(static_cast<float>(level) / 100000 + 0.98f, 1.0f);
    // Without a bonus ahead the value above stays: level 1000 gives 0.99, and from level 2000 on
    // the bar is full.
    if (hasBonusAhead) {
        const int from = table.LevelInterval[next - 1];
        const int to = table.LevelInterval[next];
        textLevelRight->SetText(Translate("plantation_tip_3", to));
        // In the stretch from 10 to 25, level 15 fills 5 of 15, a third. Level 1 is shown empty
        // wherever its interval starts.
        fill = level == 1 ? 0 : Fraction(level - from, to - from);
    }
    // An unchanged bar plays no sparkle, so a refresh for some other reason stays quiet. The texts
    // are already set by now.
    if (fill == imageProgressLevelUp->value) return;

    imageProgressLevelUp->value = fill;
    // Measured from the middle of the bar: a fill of 0.75 puts the sparkle at 0.25 * 680 = 170,
    // and an empty bar at -340.
    progressAnimation->GetNode().SetLocalPosition({(fill - 0.5f) * kLevelBarWidth, 0, 0});
    progressAnimation->SetActive(true);
    progressAnimation->Play(sparkleDice.Pick(progressAnimationNames));
}

void MachineLevelUp::RefreshButtons() {
    const MachineLevelUpSo& rules = links.machineLevelUpSo;
    buttonCoinPurchaseLevelUp->OnRefresh(rules.GetCurrentMachineLevelUpCostByType(currentType));

    const double speedPrice = rules.GetCurrentMachineSpeedLevelUpCostByType(currentType);
    const bool isSpeedFull = rules.IsCurrentSpeedLevelFull(currentType);
    const std::optional<int> missingLevel = MissingManagerLevel();
    // The speed button and the evolve button take turns, since both buy the next speed level at
    // the same price. Only the evolve button also depends on the manager.
    buttonCoinPurchaseSpeedLevelUp->SetActive(!IsAboutToEvolve());
    buttonCoinPurchaseSpeedLevelUp->OnRefresh(speedPrice, isSpeedFull);
    buttonCoinPurchaseEvolve->SetActive(IsAboutToEvolve());
    buttonCoinPurchaseEvolve->OnRefresh(speedPrice, isSpeedFull, !missingLevel);
    textEvolveLockDesc->SetActive(missingLevel.has_value());
    if (missingLevel) {
        textEvolveLockDesc->SetText(
            Translate("machine_tip_19", Translate(Format("manager_name_{0}", currentManagerType)), *missingLevel));
    }
}

void MachineLevelUp::OnLevelUp() {
    links.globalData.GameVibrator(kVibrationMilliseconds);
    // An exact match, so that level-ups beyond 25 do not start the offer's time anew.
    if (links.machineLevelUpSo.LevelUp(currentType) == kSpecialOfferLevel && currentType == BAGGING_2)
        ArmSpecialOffer();
}

void MachineLevelUp::ArmSpecialOffer() {
    const std::int64_t now = GetEngine().GetClock().Now();
    // The offer's time runs from this moment, although its page appears only after this dialog
    // closes.
    links.globalData.StorageDataSo.SpecialOfferData->SetActivityInterval(now,
                                                                         now + CommonType::SPECIAL_OFFER_SHOW_DURATION);
    dialogShow->AfterCloseAction = [this] {
        // The guide is asked at closing time, because a step may have started or ended by then.
        if (!links.guideSo.IsLocked) links.uiShowSE.Raise({UI_TYPE::SpecialOffer, UI_SHOW_TYPE::HIDE_SHOW, true});
    };
}

// Presses count up to speed level 24, 49 and so on, where OnEvolve has to take the next step.
void MachineLevelUp::OnSpeedLevelUp() {
    // A held button must not run on through an evolution.
    if (IsAboutToEvolve()) return;
    links.globalData.GameVibrator(kVibrationMilliseconds);
    links.machineLevelUpSo.SpeedLevelUp(currentType);
}

void MachineLevelUp::OnEvolve() {
    // Tested again here, whatever state the button is in. The evolution itself is the ordinary
    // speed level-up that completes the 25.
    if (!IsAboutToEvolve() || MissingManagerLevel()) return;
    links.globalData.GameVibrator(kVibrationMilliseconds);
    links.machineLevelUpSo.SpeedLevelUp(currentType);
}

void MachineLevelUp::OnBuild() {
    links.machineSo.UnlockArea(currentType);
    // Switches the sheet from the offer to the figures, or shows the offer again if the machine
    // was not built.
    OnRefresh();
}

void MachineLevelUp::TurnPage(int places) {
    const std::optional<MACHINE_TYPE> machine = BuiltNeighbour(places);
    if (!machine) return;
    // The flag is up only while SetActive runs OnDisable, so a later real closing still resets the
    // camera.
    isTurningPage = true;
    SetActive(false);
    isTurningPage = false;
    // Must be set before OnShowPlay, as OnEnable reads it to choose the machine.
    links.machineLevelUpSo.CurrentActiveMachineType = *machine;
    links.cameraViewChangeSE.Raise(
        {static_cast<CAMERA_VIEW_TYPE>(ToInt(*machine) + 1), CAMERA_VIEW_MOVE_TYPE::MOVE_AND_CLOSE});
    dialogShow->OnShowPlay();
}

}  // namespace merrodale
