#include "progression/managers/manager_content_item.h"

#include "engine/core/numbers.h"
#include "engine/scene/engine.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "infrastructure/common_type/manager_tables.h"
#include "infrastructure/config/global_config_data_manager.h"
#include "progression/managers/manager_art.h"
#include "progression/managers/manager_data.h"
#include "progression/managers/manager_effect_text.h"
#include "progression/managers/manager_so.h"
#include "ui/pages/game_ui_manager_so.h"
#include "ui/pages/page_stack.h"

namespace merrodale {

ManagerContentItem::ManagerContentItem(ManagerSo& managerSo, const GlobalConfigDataManager& config,
                                       const GameUIManagerSo& gameUIManagerSo, UIShowSE& uiShowSe)
    : managerSo(managerSo), config(config), gameUIManagerSo(gameUIManagerSo), uiShowSe(uiShowSe) {}

void ManagerContentItem::Initialize(MANAGER_TYPE managerType, bool showLevelInfo, bool showCondition) {
    type = managerType;
    showsLevelInfo = showLevelInfo;
    showsCondition = showCondition;
    imageActiveIcon->SetSprite(ManagerPortraitSprite(managerSo, managerType));
    textName->SetText(Translate(Format("manager_name_{0}", managerType)));
    if (textDuty != nullptr) textDuty->SetText(Translate(Format("manager_title_{0}", managerType)));
    OnRefresh();
}

void ManagerContentItem::OnRefresh() {
    if (!type) return;
    const ManagerStateObject& state = managerSo.State(*type);
    const ManagerUnlock unlock = managerSo.CheckIsUnlock(*type);
    const bool isLocked = !unlock.isUnlocked && !isReward;
    const bool isHired = state.Level > 0;
    const bool canLevelUp = managerSo.CanLevelUp(*type);

    button->SetEnabled(!isLocked && !isReward);
    objLocked->SetActive(isLocked);
    textLocked->SetActive(isLocked && showsCondition);
    textLocked->SetText(HideLockedDesc ? "---" : unlock.reason);
    ObjRedPoint->SetActive(canLevelUp && !isReward);
    imageActiveIcon->grey = !isHired && !isReward;
    imageAvatarBackground->SetTone(isLocked ? kit::kGrey : ToneOf(CommonType::MANAGER_TAG_MAP(*type)));
    objButton->SetActive(!isHired && !isLocked && !isReward);
    objButton->SetTone(canLevelUp ? kit::kGreen : kit::kGrey);

    objLevelBg->SetActive(showsLevelInfo && isHired);
    textLevel->SetText(Translate("plantation_tip_3", state.Level));
    const std::int64_t need = managerSo.GetLevelUpNeed(*type).LevelUpSummonCardCost;
    objProgress->SetActive(showsLevelInfo && (isHired || isReward) && !state.IsFullLevel());
    textProgress->SetText(Format("{0}/{1}", state.SummonCardCount, need));
    imageProgress->value = Fraction(static_cast<double>(state.SummonCardCount), static_cast<double>(need));

    textViceTitle->SetActive(isHired);
    textViceTitle->SetText(ManagerEffectLine(GetEngine().Texts(), managerSo, *type, config.GetCoinIcon()));
}

void ManagerContentItem::SetAsInBoxReward() {
    isReward = true;
    OnRefresh();
}

void ManagerContentItem::OnShowLevelUp() const {
    managerSo.CurrentActiveManagerType = Type();
    const UI_TYPE below = gameUIManagerSo.Shown()->CurrentShowUIType;
    const UI_TYPE page =
        GroupOf(Type()) == ManagerGroup::Super ? UI_TYPE::SuperManagerLevelUp : UI_TYPE::ManagerLevelUp;
    uiShowSe.Raise({page, UI_SHOW_TYPE::ADD_SHOW, below != UI_TYPE::Manager && below != UI_TYPE::Festival});
}

void ManagerContentItem::OnUnlock() {
    managerSo.LevelUp(Type());
    OnRefresh();
}

}  // namespace merrodale
