/*
 * Works out the two countdowns of a double-income record and passes its fields through an archive
 * within set ranges. The boost and the chest's rest each have their own end, previous countdown
 * and longest length, so either can run out while the other goes on.
 */
#include "progression/boosts/money_up_data.h"

#include "engine/core/clock.h"
#include "infrastructure/save/saved_range.h"

namespace merrodale {

void MoneyUpData::ResetCountDown(std::int64_t now, std::int64_t longestBoost, std::int64_t longestRest) {
    CountDown = CountDownTo(MoneyUpEndTimestamp, CountDown, now, longestBoost);
    CanClaimCountDown = CountDownTo(CanClaimBoxRewardTimeStamp, CanClaimCountDown, now, longestRest);
}

void MoneyUpData::Serialize(Archive& archive) {
    ARCHIVE_COUNT_DOWNS(archive, CountDown, CanClaimCountDown);
    ARCHIVE_WITHIN(archive, kSavedSeconds, MoneyUpEndTimestamp, CanClaimBoxRewardTimeStamp);
    ARCHIVE_WITHIN(archive, kSavedCount, HasWatchedAd);
}

}  // namespace merrodale
