/*
 * Shows a free gift and hands it over. OnInterval writes the amounts and the time left, and
 * OnSendReward does the whole claim at once, with no purchase to wait for.
 */
#include "progression/offers/special_package.h"

#include "commerce/purchases/iap_so.h"
#include "commerce/rewards/reward_send_so.h"
#include "commerce/shop/shop_so.h"
#include "engine/core/clock.h"
#include "engine/core/numbers.h"
#include "engine/scene/engine.h"
#include "engine/widgets/text.h"
#include "infrastructure/common_type/reward_kinds.h"
#include "infrastructure/save/storage_data_so.h"
#include "progression/offers/offer_data.h"

namespace merrodale {

using namespace CommonType;

void SpecialPackage::OnInterval() {
    // The coin's sprite follows coinIcon, which the layout sets, while the second sprite is fixed.
    textReward->SetText(Format("<sprite={0}> {1} <sprite=3> {2}", coinIcon,
                               AmountIn(REWARD_ID_SPECIAL_PACKAGE, REWARD_COIN),
                               AmountIn(REWARD_ID_SPECIAL_PACKAGE, REWARD_DIAMOND)));
    textCountDown->SetText(Translate("menu_tip_4", TimeLeft(*links.storage.SpecialPackageData)));
}

void SpecialPackage::OnSendReward() {
    // The package ends now, before the reward is sent, so it is already over when the reward goes
    // out.
    links.storage.SpecialPackageData->SetAsEnd(GetEngine().GetClock().Now());
    links.rewardSendSo.OnSendReward(REWARD_ID_SPECIAL_PACKAGE);
    FlyFromButton(REWARD_COIN, RewardSendSo::kUsualEffectCount);
    // The diamonds' effect count is the amount itself, so a gift of 5 asks for 5, while the coins
    // use the usual count.
    FlyFromButton(REWARD_DIAMOND,
                  SaturatingCast(links.rewardSendSo.GetRewardAmount(REWARD_ID_SPECIAL_PACKAGE).At(REWARD_DIAMOND)));
    Close();
}

}  // namespace merrodale
