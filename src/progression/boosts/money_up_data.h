#pragma once

#include <cstdint>
#include <limits>

namespace merrodale {

class Archive;

/// A boost that doubles an income and is fed by adverts, with the chest that every third advert earns. Each map has
/// one for its coins, and the small town has one for its experience.
struct MoneyUpData {
    std::int64_t CountDown = 0;  // both as of the last tick
    std::int64_t CanClaimCountDown = 0;
    int HasWatchedAd = 0;  // adverts since the last chest
    std::int64_t MoneyUpEndTimestamp = 0;
    std::int64_t CanClaimBoxRewardTimeStamp = 0;  // the end of the chest's rest

    bool IsMoneyUp() const { return CountDown > 0; }
    int GetIncomeCoefficient() const { return IsMoneyUp() ? 2 : 1; }
    /// Whether the chest's rest is over.
    bool CanClaimBoxReward() const { return CanClaimCountDown < 0; }

    /// Follows the clock forward, and takes its ends back with it when it goes back. A countdown not looked at yet has
    /// no more than the longest that the boost, or the chest's rest, can have left.
    void ResetCountDown(std::int64_t now, std::int64_t longestBoost = std::numeric_limits<std::int64_t>::max(),
                        std::int64_t longestRest = std::numeric_limits<std::int64_t>::max());

    void Serialize(Archive& archive);
};

}  // namespace merrodale
