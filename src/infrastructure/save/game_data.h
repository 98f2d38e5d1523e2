#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/named_enum.h"
#include "engine/core/ordered_map.h"
#include "infrastructure/common_type/tuning.h"

namespace merrodale {

class Archive;

NAMED_ENUM(BoxPrizeKind, ManagerCards, Coins, Diamonds, HireCards, AdministratorCards, Clips);

/// One item of a box, as it was drawn.
struct BoxPrize {
    BoxPrizeKind Kind = BoxPrizeKind::Coins;
    int Type = 0;       // the manager or the administrator by number, or the clip: festival type * 1000 + slot
    double Amount = 0;  // of cards, coins, diamonds or clips

    void Serialize(Archive& archive);
};

/// A box that has been granted and not yet wholly shown. What it holds is drawn when it is granted, and it leaves the
/// line only once the last of it has been paid, so a quit, a pause or a crash at any moment pays the rest at the next
/// start, exactly once.
struct WaitingBox {
    std::string BoxId;
    int ContinueShowTime = 0;  // further boxes of the same kind, in an older file; now each has an entry of its own
    bool IsDrawn = false;      // false in an older file, whose box is drawn when its page first comes to it
    std::vector<BoxPrize> Items;
    /// Of Items, from the first. A manager box pays each item as it is shown; a town box paid them all when drawn.
    int ItemsShown = 0;
    double TopUp = 0;          // the town coins that a town box which drew little paid when drawn
    bool IsWestWorld = false;  // drawn for Daru Direv's records, and shown and paid only there
    bool IsPackage = false;    // from a package or milestones, whose page shows it

    int ItemsLeft() const { return static_cast<int>(Items.size()) - ItemsShown; }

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
    std::vector<WaitingBox> WaitingBoxes;  // oldest first
    /// Package and milestone boxes as their page first queues them, and how many of each: they join WaitingBoxes,
    /// drawn, before that page saves. An older file may hold some.
    OrderedMap<std::string, int> PackageBoxIds;
    /// Daru Direv packages bought while elsewhere, to be granted there at the next visit.
    std::vector<std::string> HeldWestWorldPackages;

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
