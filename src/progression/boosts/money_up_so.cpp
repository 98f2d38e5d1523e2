#include "progression/boosts/money_up_so.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/numbers.h"
#include "infrastructure/debug_build.h"
#include "infrastructure/save/storage_data_so.h"
#include "progression/boosts/money_up_data.h"

namespace merrodale {

int MoneyUpSo::MoneyUpAddOnceTime() const {
    return debugBuild.isOn ? 60 : 1200;
}

int MoneyUpSo::MoneyUpLimitedTime() const {
    return debugBuild.isOn ? 600 : 21600;
}

int MoneyUpSo::MoneyUpCanClaimBoxTime() const {
    return debugBuild.isOn ? 10 : 28800;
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
    boost.MoneyUpEndTimestamp =
        std::min(std::clamp(boost.MoneyUpEndTimestamp, now, limit) + MoneyUpAddOnceTime(), limit);
    boost.CountDown = boost.MoneyUpEndTimestamp - now;
    boost.HasWatchedAd = SaturatingAdd(boost.HasWatchedAd, 1);
}

void MoneyUpSo::SendPremiumChest() {
    MoneyUpData& boost = Data();
    boost.HasWatchedAd = 0;
    boost.CanClaimBoxRewardTimeStamp = clock.Now() + MoneyUpCanClaimBoxTime();
    boost.CanClaimCountDown = MoneyUpCanClaimBoxTime();
}

}  // namespace merrodale
