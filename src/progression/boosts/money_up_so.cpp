/*
 * Applies the effects of a watched advert and of a claimed chest to the record that Data returns,
 * which a subclass may replace. Ends and countdowns are written together, so readers of the record
 * need not wait for a tick.
 */
#include "progression/boosts/money_up_so.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/numbers.h"
#include "infrastructure/debug_build.h"
#include "infrastructure/save/storage_data_so.h"
#include "progression/boosts/money_up_data.h"

namespace merrodale {

int MoneyUpSo::MoneyUpAddOnceTime() const {
    return MoneyUpAddOnceTime(debugBuild.isOn);
}

int MoneyUpSo::MoneyUpLimitedTime() const {
    return MoneyUpLimitedTime(debugBuild.isOn);
}

int MoneyUpSo::MoneyUpCanClaimBoxTime() const {
    return MoneyUpCanClaimBoxTime(debugBuild.isOn);
}

MoneyUpData& MoneyUpSo::Data() const {
    return *storage.MoneyUpData;
}

bool MoneyUpSo::CanClaimBoxReward() const {
    return Data().HasWatchedAd >= kAdvertsPerChest;
}

void MoneyUpSo::AddMoneyUpDuration() {
    MoneyUpData& boost = Data();
    const std::int64_t now = clock.Now();
    const std::int64_t limit = now + MoneyUpLimitedTime();
    boost.ResetCountDown(now);
    // The inner clamp lets an expired boost start from now, and the outer minimum caps the sum.
    // With 21000 seconds left, 1200 more make 22200, which is cut to 21600.
    boost.MoneyUpEndTimestamp =
        std::min(std::clamp(boost.MoneyUpEndTimestamp, now, limit) + MoneyUpAddOnceTime(), limit);
    boost.CountDown = boost.MoneyUpEndTimestamp - now;
    boost.HasWatchedAd = SaturatingAdd(boost.HasWatchedAd, 1);
}

void MoneyUpSo::SendPremiumChest() {
    MoneyUpData& boost = Data();
    // Adverts beyond the third are not carried over: five watched also become none.
    boost.HasWatchedAd = 0;
    boost.CanClaimBoxRewardTimeStamp = clock.Now() + MoneyUpCanClaimBoxTime();
    boost.CanClaimCountDown = MoneyUpCanClaimBoxTime();
}

}  // namespace merrodale
