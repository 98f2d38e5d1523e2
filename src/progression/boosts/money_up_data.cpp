#include "progression/boosts/money_up_data.h"

#include "engine/core/archive.h"

namespace merrodale {

void MoneyUpData::ResetCountDown(std::int64_t now) {
    CountDown = MoneyUpEndTimestamp - now;
    CanClaimCountDown = CanClaimBoxRewardTimeStamp - now;
}

void MoneyUpData::Serialize(Archive& archive) {
    ARCHIVE(archive, CountDown, CanClaimCountDown, HasWatchedAd, MoneyUpEndTimestamp, CanClaimBoxRewardTimeStamp);
}

}  // namespace merrodale
