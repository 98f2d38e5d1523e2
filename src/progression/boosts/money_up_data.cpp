#include "progression/boosts/money_up_data.h"

#include "engine/core/clock.h"
#include "infrastructure/save/saved_range.h"

namespace merrodale {

void MoneyUpData::ResetCountDown(std::int64_t now) {
    CountDown = CountDownTo(MoneyUpEndTimestamp, CountDown, now);
    CanClaimCountDown = CountDownTo(CanClaimBoxRewardTimeStamp, CanClaimCountDown, now);
}

void MoneyUpData::Serialize(Archive& archive) {
    ARCHIVE_COUNT_DOWNS(archive, CountDown, CanClaimCountDown);
    ARCHIVE_WITHIN(archive, kSavedSeconds, MoneyUpEndTimestamp, CanClaimBoxRewardTimeStamp);
    ARCHIVE_WITHIN(archive, kSavedCount, HasWatchedAd);
}

}  // namespace merrodale
