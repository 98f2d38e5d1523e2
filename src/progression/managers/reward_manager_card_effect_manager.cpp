/*
 * Pops up a won manager card with its name and count, growing and fading it in. The panel stays
 * until OnClose hides it.
 */
#include "progression/managers/reward_manager_card_effect_manager.h"

#include "engine/scene/node.h"
#include "engine/widgets/text.h"
#include "progression/managers/manager_content_item.h"

namespace merrodale {

void RewardManagerCardEffectManager::InitializeManager(MANAGER_TYPE managerType, int incrCount) {
    OnContentShow();
    managerContentItem->Initialize(managerType, true, false);
    ManagerContentItemSetAsBoxRewardStyle();
    textTitle->SetText(Translate("manager_name_" + EnumName(managerType)));
    textIncrCount->SetText(Format("+{0}", incrCount));
}

void RewardManagerCardEffectManager::OnClose() const {
    panelObj->SetActive(false);
}

void RewardManagerCardEffectManager::ManagerContentItemSetAsBoxRewardStyle() const {
    managerContentItem->SetAsInBoxReward();
}

void RewardManagerCardEffectManager::OnContentShow() {
    constexpr float kSeconds = 2;
    // Without this, a win during the animation would leave two sequences driving the same scale
    // and opacity.
    sequence.Kill();
    panelObj->SetActive(true);
    content->SetLocalScale(0);
    content->SetOpacity(0);
    // Opacity reaches 0.9 after 0.3 seconds. The scale overshoots to 1.08 of its target, about
    // 1.3, then dips and settles at 1.2.
    sequence =
        Tween::Sequence(*this)
            .Append(Tween::Fade(*content, 1, kSeconds).SetEase({{0, 0}, {0.15f, 0.9f}, {1, 1}}))
            .Join(
                Tween::Scale(*content, 1.2f, kSeconds + 0.2f).SetEase({{0, 0}, {0.15f, 1.08f}, {0.3f, 0.95f}, {1, 1}}));
}

}  // namespace merrodale
