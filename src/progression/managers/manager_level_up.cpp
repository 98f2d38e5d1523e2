/*
 * Fills the level-up page of one manager. Enabling copies the current type from ManagerSo into
 * `type`, and the texts, the figures and the purchase in OnUnlock all work from that copy.
 * OnRefresh redraws what a level or a balance can change, while the name, the duty, the figure and
 * the icon are set on enabling only. The super manager's page runs the same steps first, then adds
 * its skill name and backdrop.
 */
#include "progression/managers/manager_level_up.h"

#include <array>

#include "engine/scene/engine.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "factory/machines/machine_so.h"
#include "infrastructure/common_type/manager_tables.h"
#include "infrastructure/config/global_config_data_manager.h"
#include "infrastructure/helpers/text_icons.h"
#include "infrastructure/save/storage_data_so.h"
#include "progression/managers/manager_art.h"
#include "progression/managers/manager_data.h"
#include "progression/managers/manager_effect_text.h"
#include "progression/managers/manager_so.h"
#include "progression/upgrades/machine_art.h"

namespace merrodale {

namespace {

/// From the first driver on, in the order of MANAGER_TYPE.
constexpr std::array kDutyIcons{"forklift",  "truck",   "clock",     "hire_card", "shop",  "money_bag", "crate",
                                "gift",      "hammer",  "weed_cake", "forklift",  "crate", "moon",      "money_bag",
                                "weed_cake", "machine", "star",      "star",      "star",  "star"};

// One tone for each super manager, counted from MANAGER_SUPER_1. There are eight, so a ninth super
// manager needs an entry here or at() throws.
constexpr std::array bgSprite{kit::kIndigo, kit::kOrange, kit::kPink,   kit::kBlue,
                              kit::kTeal,   kit::kGreen,  kit::kPurple, kit::kRed};

}  // namespace

void ManagerLevelUp::OnEnable() {
    // Must come first: Duty, both refreshes and the sprite below read `type`.
    type = links.managerSo.CurrentActiveManagerType;
    textName->SetText(Translate(Format("manager_name_{0}", type)));
    textMachineTip->SetText(Duty());
    imageActiveRole->SetSprite(ManagerFigureSprite(links.managerSo, type));
    OnRefresh();
    OnRefreshIcon();
}

std::string ManagerLevelUp::Duty() const {
    switch (GroupOf(type)) {
        case ManagerGroup::Production:
            // A production manager has the same number as its machine, so the cast alone finds the
            // machine.
            return Translate("manager_tip_9", Translate(MachineTitleKey(static_cast<MACHINE_TYPE>(type))));
        case ManagerGroup::Driver:
            return Translate("manager_tip_9", Translate("machine_title_" + CommonType::MANAGER_TARGET_MAP(type)));
        default: return Translate(Format("manager_title_{0}", type));
    }
}

void ManagerLevelUp::OnRefreshIcon() {
    // Past the production managers the icon is found by distance from the first driver:
    // MANAGER_DIVER_1 gives 0, the forklift, and the next value gives 1, the truck. A new type in
    // the enum shifts or outgrows this table.
    imageMangerLevelUpIcon->SetSprite(GroupOf(type) == ManagerGroup::Production
                                          ? MachineSprite(links.machineSo, static_cast<MACHINE_TYPE>(type))
                                          : kDutyIcons.at(ToInt(type) - ToInt(MANAGER_TYPE::MANAGER_DIVER_1)));
}

void ManagerLevelUp::OnRefresh() {
    const ManagerSo& managerSo = links.managerSo;
    const ManagerStateObject& state = managerSo.State(type);
    const ManagerGroup group = GroupOf(type);
    // MANAGER_WORKSHOP_4 belongs to the festival group but counts as a driver here, as it does in
    // ManagerSo::LevelUp.
    const bool drives = group == ManagerGroup::Driver || type == MANAGER_TYPE::MANAGER_WORKSHOP_4;

    const StaffProgress progress = managerSo.GetProgress(type);
    ShowProgress(progress);
    ShowPrices(progress, GetManagerTagIconId(progress.tag, true), links.config.GetHireCoinIcon(),
               links.storage.HireCardBalance->Amount);
    objDriverTips->SetActive(drives && !state.IsAutomateOn());

    RefreshContent();
    if (isInShop) objLevelUpButton->SetActive(false);
    // The button stays usable without enough cards, because OnUnlock then offers the exchange. A
    // super manager's own cards cannot be bought, so that button waits until the level-up can be
    // paid.
    objLevelUpButton->SetInteractable(group != ManagerGroup::Super || progress.canLevelUp);
}

void ManagerLevelUp::RefreshContent() {
    const ManagerGroup group = GroupOf(type);
    const std::string effect = ManagerEffectDetail(GetEngine().Texts(), links.managerSo, type);
    objContent->SetActive(!effect.empty());
    // The next level's figures are teal for these two groups and red for the others.
    objContent->SetTone(group == ManagerGroup::Production || group == ManagerGroup::Driver ? kit::kNavy : kit::kLilac);
    textCommonDesc->SetText(effect);
}

void ManagerLevelUp::OnUnlock() {
    // Nothing is redrawn here on success, since LevelUp raises the channels that the page listens
    // to.
    if (!links.managerSo.LevelUp(type))
        links.uiShowSe.Raise({UI_TYPE::ManagerLevelUpExchange, UI_SHOW_TYPE::ADD_SHOW, true});
}

void ManagerLevelUp::OnTip(Node& rectangle) const {
    links.showTipsSe.Raise({rectangle, "Automate Require Lv 2"});
}

void SuperManagerLevelUp::OnEnable() {
    // The base call sets `type`, which both lines below need.
    ManagerLevelUp::OnEnable();
    textSkillName->SetText(Translate(Format("manager_skill_name_{0}", type)));
    bgImage->SetTone(bgSprite.at(ToInt(type) - ToInt(MANAGER_TYPE::MANAGER_SUPER_1)));
}

}  // namespace merrodale
