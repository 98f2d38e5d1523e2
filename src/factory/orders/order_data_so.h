#pragma once

namespace merrodale {

class Archive;
class AssetLibrary;

/// The tuning of orders and walk-in guests. The one table serves both maps. Every reward coefficient is in minutes of
/// the factory's income for one unit sold.
struct OrderDataSo {
    OrderDataSo() = default;
    explicit OrderDataSo(const AssetLibrary& assets);

    /// Seconds that a guest spends at the counter.
    int NormalGuestBuyInterval = 0;
    double NormalGuestBagRewardCoefficient = 0;
    double NormalGuestBottleRewardCoefficient = 0;
    double NormalGuestCigaretteRewardCoefficient = 0;

    double OrderGuestBagRewardCoefficient = 0;
    double OrderGuestBottleRewardCoefficient = 0;
    double OrderGuestCigaretteRewardCoefficient = 0;
    /// Units wanted for each hire card paid.
    double OrderGuestHireCardCofficient = 0;
    int OrderGuestHireCardMin = 0;

    /// An offer's size: a fraction of the product's stock, but no less than the minimum.
    float OrderGuestBagCountMinCoefficient = 0;
    float OrderGuestBagCountMaxCoefficient = 0;
    int OrderGuestBagCountMin = 0;
    float OrderGuestBottleCountMinCoefficient = 0;
    float OrderGuestBottleCountMaxCoefficient = 0;
    int OrderGuestBottleCountMin = 0;
    float OrderGuestCigaretteCountMinCoefficient = 0;
    float OrderGuestCigaretteCountMaxCoefficient = 0;
    int OrderGuestCigaretteCountMin = 0;

    /// What the workshop must hold for the festival site's two stages; afterwards, a fraction of its capacity.
    int BigOrderFirstNeed = 0;
    int BigOrderSecondNeed = 0;
    float BigOrderMinCoefficient = 0;
    float BigOrderMaxCoefficient = 0;

    /// A festival offer's size, and the cake or liquor that it pays for each unit.
    float NormalOrderWithFestivalRewardWeedMinCofficient = 0;
    float NormalOrderWithFestivalRewardWeedMaxCofficient = 0;
    float NormalOrderCakeRewardMinCofficient = 0;
    float NormalOrderCakeRewardMaxCofficient = 0;
    float NormalOrderWindRewardMinCofficient = 0;
    float NormalOrderWindRewardMaxCofficient = 0;

    /// How many buyers share one unit from a shelf.
    int NormalGuestBuyWeedPersonCount = 0;
    int ZoneMaxNormalGuestCount = 7;
    /// How far the rate of arriving guests wanders from its mean.
    float MinuteCreateGuestMinCofficient = -0.4f;
    float MinuteCreateGuestMaxCofficient = 0.4f;
    int BigOrderCakeMinCount = 5;
    int BigOrderLiquorMinCount = 3;

    void Serialize(Archive& archive);
};

}  // namespace merrodale
