/*
 * Runs the buttons of the advert spots from their saved timers. MenuAdSpot::OnInterval refreshes
 * the count-downs, sets whether the button shows and then starts the next phase; Spot picks the
 * saved record. The investor's version runs that first, then turns a change of visibility into
 * OnShow or OnHide, which update the saved investor and raise a channel.
 */
#include "progression/offers/menu_ad_spot.h"

#include "engine/core/random.h"
#include "engine/scene/engine.h"
#include "infrastructure/debug_build.h"
#include "infrastructure/save/storage_data_so.h"
#include "progression/offers/ad_spot_data_so.h"
#include "progression/offers/shopping_bus_data.h"
#include "progression/offers/vip_investor_data.h"

namespace merrodale {

void MenuAdSpot::OnInterval(std::int64_t now) {
    BaseAdSpotData& spot = Spot();
    const int keepTime = timings.KeepTime(debugBuild.isOn);
    spot.ResetCountDown(now);
    // A pause leaves next to forever on this count-down.
    SetActive(!spot.IsClicked && !spot.CanHide() && spot.KeepEndCountDown <= keepTime);

    // Comes after SetActive, so a showing that starts here is seen from the next tick. A new spot
    // has both ends at 0 and takes this first branch, so it begins with a pause.
    if (spot.CanHide() || spot.IsClicked) {
        spot.IsClicked = false;
        spot.IntervalEndTimeStamp = now + timings.IntervalTime(debugBuild.isOn, GetEngine().GetRandom());
        spot.KeepEndTimeStamp = BaseAdSpotData::kNever;
    } else if (spot.CanShow()) {
        spot.KeepEndTimeStamp = now + keepTime;
        spot.IntervalEndTimeStamp = BaseAdSpotData::kNever;
    }
}

void MenuAdSpot::OnClick() {
    SetActive(false);
    Spot().IsClicked = true;
}

BaseAdSpotData& MenuShoppingBus::Spot() const {
    return *storage.ShoppingBusData;
}

BaseAdSpotData& MenuAdVipInvestor::Spot() const {
    return *storage.VipInvestorData;
}

void MenuAdVipInvestor::OnInterval(std::int64_t now) {
    MenuAdSpot::OnInterval(now);
    const bool isShown = GetNode().IsActive();
    if (isShown && !executedShow) OnShow();
    if (!isShown && executedShow) OnHide();
    executedShow = isShown;
    // Cleared last, since OnShow must still see it set during the first tick.
    onLoaded = false;
}

void MenuAdVipInvestor::OnShow() {
    // An investor who was there when the game closed is still there, and still the same.
    VipInvestorData& investor = *storage.VipInvestorData;
    if (!onLoaded || investor.VipInvestorType == VIP_INVESTOR_TYPE::NONE) Weights();
    investor.VipInvestorState = onLoaded ? VIP_INVESTOR_STATUS::WAIT : VIP_INVESTOR_STATUS::COMMING;
    vipInvestorSe.Raise();
}

void MenuAdVipInvestor::OnHide() {
    VipInvestorData& investor = *storage.VipInvestorData;
    // An investor who is no longer waiting keeps his type and state.
    if (investor.VipInvestorState != VIP_INVESTOR_STATUS::WAIT) return;
    investor.VipInvestorType = VIP_INVESTOR_TYPE::NONE;
    investor.VipInvestorState = VIP_INVESTOR_STATUS::REFUSE_LEVEL;
    vipInvestorSe.Raise();
}

void MenuAdVipInvestor::Weights() {
    constexpr float kCoinWeight = 10;
    constexpr float kDiamondWeight = 5;
    // A draw between 0 and 15 falls below 10 two times in three, which means coins.
    const bool bringsCoins = GetEngine().GetRandom().FloatBetween(0, kCoinWeight + kDiamondWeight) < kCoinWeight;
    storage.VipInvestorData->VipInvestorType = bringsCoins ? VIP_INVESTOR_TYPE::COIN : VIP_INVESTOR_TYPE::DIAMOND;
}

}  // namespace merrodale
