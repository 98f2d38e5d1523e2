#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/ordered_map.h"
#include "infrastructure/common_type/tuning.h"

namespace merrodale {

class Archive;

/// A box that has been granted and not yet opened.
struct WaitingBox {
    std::string BoxId;
    int ContinueShowTime = 0;  // further boxes of the same kind

    void Serialize(Archive& archive);
};

/// What belongs to the player rather than to a factory: the number of rebuilds, and the things bought for good.
struct GameData {
    /// What each rebuild multiplies the income by. The last index is the highest level.
    static constexpr std::array incomeCoefficientsByRebuildLevel = {1, 3, 3, 3, 4, 5, 6, 8, 12, 15, 20, 25, 30, 35};

    std::int64_t RebuildLevel = 0;
    bool IsVip = false;
    bool IsFactoryManagerPurchased = false;
    bool IsMarketExpertPurchased = false;
    std::string VipOpenChestDateString;  // the day on which the VIP's chest was last opened
    std::int64_t NoAdCountDown = 0;
    std::int64_t NoAdEndTimestamp = 0;
    std::vector<WaitingBox> WaitingBoxes;        // oldest first
    OrderedMap<std::string, int> PackageBoxIds;  // those from packages and milestones, and how many of each

    /// The product of all rebuilds so far, doubled by the market expert. None of it counts in Daru Direv.
    double GetIncomeCoefficient(bool isInWestWorld) const;

    /// Whether rewards that usually cost an advert are free.
    bool IsNoAd() const { return IsVip || NoAdCountDown > 0; }
    void SetAsNoAd(std::int64_t endTimestamp, std::int64_t now);
    /// Follows the clock forward, and takes the end back with it when it goes back. Not looked at yet, it has no more
    /// left than the special offer grants.
    void ResetNoAdCountDown(std::int64_t now) {
        NoAdCountDown = CountDownTo(NoAdEndTimestamp, NoAdCountDown, now, CommonType::SPECIAL_OFFER_NO_AD_DURATION);
    }

    void Serialize(Archive& archive);
};

}  // namespace merrodale
