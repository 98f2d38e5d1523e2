/*
 * Ticks the main screen's offers one after another, and does so at once when the menu is enabled.
 * The boosts' windows are reopened here after a gap; the offers for sale only follow their saved
 * windows, and the advert spots run their own timers while their conditions hold. The button
 * pointers are followed without a test, so they must be set before the first tick.
 */
#include "progression/offers/menu_ad_system.h"

#include <algorithm>
#include <array>

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/scene/engine.h"
#include "factory/guests/normal_guest_so.h"
#include "factory/machines/machine_data.h"
#include "infrastructure/common_type/tuning.h"
#include "infrastructure/global_data_manager.h"
#include "progression/boosts/no_sleep_data.h"
#include "progression/boosts/speed_up_data.h"
#include "progression/managers/manager_data.h"
#include "progression/offers/offer_data.h"
#include "progression/tutorial/guide_data.h"

namespace merrodale {
namespace {

constexpr int kShortestSpeedUpGap = 60;
constexpr int kLongestSpeedUpGap = 99;

void ReopenAfter(ActivityWindow& window, int gap, int duration, std::int64_t now) {
    // With a gap of 60, a window that ended at 1000 reopens at the first tick from 1060 on. A new
    // window ends at 0 and so opens at once.
    if (window.ActivityEndTimestamp <= now - gap) window.SetActivityInterval(now, now + duration);
}

void TickOrHide(MenuAdSpot& spot, bool canCome, std::int64_t now) {
    if (canCome) {
        spot.OnInterval(now);
    } else {
        // The timer is not advanced, but its ends are clock times, so a phase may run out while
        // the spot is held back.
        spot.SetActive(false);
    }
}

}  // namespace

void MenuAdSystem::OnEnable() {
    OnInterval(GetEngine().GetClock().Now());
}

void MenuAdSystem::OnInterval(std::int64_t now) {
    const StorageDataSo& storage = globalData.StorageDataSo;
    CheckAndSetSpeedUpShow(now);
    CheckAndSetNoSleepShow(now);
    CheckAndSetSpecialOfferShow(now);
    CheckAndSetMaterialOfferShow(now);
    TickOrHide(*menuAdVipInvestor, storage.GuideData->CanGuideOrder0, now);
    TickOrHide(*menuShoppingBus,
               storage.MachineData->At(MACHINE_TYPE::BAGGING_1).IsBuilt && normalGuestSo.CheckCouldCreateBus(), now);
}

void MenuAdSystem::CheckAndSetSpeedUpShow(std::int64_t now) {
    SpeedUpData& boost = *globalData.StorageDataSo.SpeedUpData;
    if (!boost.IsOpenAt(now)) {
        // Drawn afresh at each tick while the window is shut, so it may reopen from 60 seconds
        // after its end and surely does by 99.
        const int gap = GetEngine().GetRandom().IntBetween(kShortestSpeedUpGap, kLongestSpeedUpGap);
        ReopenAfter(boost, gap, CommonType::SPEED_UP_SHOW_DURATION, now);
    }
    menuAdSpeedUp->SetActive(boost.IsOpenAt(now));
    menuAdSpeedUp->OnInterval(boost, boost.CountDown, now);
}

void MenuAdSystem::CheckAndSetNoSleepShow(std::int64_t now) {
    NoSleepData& boost = *globalData.StorageDataSo.NoSleepData;
    const bool isOfUse = globalData.StorageDataSo.GuideData->CanGuideVehicleJ && CanAnyDriverSleep();
    // While the boost is of no use, an open window runs out unseen and is not reopened.
    if (isOfUse) ReopenAfter(boost, CommonType::NO_SLEEP_INTERVAL, CommonType::NO_SLEEP_SHOW_DURATION, now);
    menuAdNoSleep->SetActive(isOfUse && boost.IsOpenAt(now));
    menuAdNoSleep->OnInterval(boost, boost.CountDown, now);
}

void MenuAdSystem::CheckAndSetSpecialOfferShow(std::int64_t now) {
    // The button is built hidden, so without a tick it stays hidden.
    if (!globalData.IsInWestWorld()) menuAdSpecialOffer->OnInterval(*globalData.StorageDataSo.SpecialOfferData, now);
}

void MenuAdSystem::CheckAndSetMaterialOfferShow(std::int64_t now) {
    if (!globalData.IsInWestWorld()) menuAdMaterialOffer->OnInterval(*globalData.StorageDataSo.MaterialOfferData, now);
}

bool MenuAdSystem::CanAnyDriverSleep() const {
    using enum MANAGER_TYPE;
    return std::ranges::any_of(
        std::array{MANAGER_DIVER_1, MANAGER_DIVER_2, MANAGER_WORKSHOP_4},
        [this](MANAGER_TYPE driver) { return !globalData.StorageDataSo.ManagerData->At(driver).IsAutomateOn(); });
}

}  // namespace merrodale
