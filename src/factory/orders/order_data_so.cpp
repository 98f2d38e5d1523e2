/*
 * Loads the tuning that OrderGenerator draws its sizes, minimums and pay rates from. The
 * constructor has LoadTable produce a complete table and takes over its values, while Serialize
 * names the fields that are exchanged with an archive.
 */
#include "factory/orders/order_data_so.h"

#include "engine/core/archive.h"
#include "infrastructure/config/load_table.h"

namespace merrodale {

OrderDataSo::OrderDataSo(const AssetLibrary& assets) : OrderDataSo(LoadTable<OrderDataSo>(assets, "OrderDataSo")) {}

// A field added to the struct has to be named here as well, or this method does not carry it and
// it stays at its default, which is 0 for the coefficients of size and pay.
void OrderDataSo::Serialize(Archive& archive) {
    ARCHIVE(archive, NormalGuestBuyInterval, NormalGuestBagRewardCoefficient, NormalGuestBottleRewardCoefficient,
            NormalGuestCigaretteRewardCoefficient);
    ARCHIVE(archive, OrderGuestBagRewardCoefficient, OrderGuestBottleRewardCoefficient,
            OrderGuestCigaretteRewardCoefficient, OrderGuestHireCardCofficient, OrderGuestHireCardMin);
    ARCHIVE(archive, OrderGuestBagCountMinCoefficient, OrderGuestBagCountMaxCoefficient, OrderGuestBagCountMin);
    ARCHIVE(archive, OrderGuestBottleCountMinCoefficient, OrderGuestBottleCountMaxCoefficient,
            OrderGuestBottleCountMin);
    ARCHIVE(archive, OrderGuestCigaretteCountMinCoefficient, OrderGuestCigaretteCountMaxCoefficient,
            OrderGuestCigaretteCountMin);
    ARCHIVE(archive, BigOrderFirstNeed, BigOrderSecondNeed, BigOrderMinCoefficient, BigOrderMaxCoefficient);
    // A festival offer draws from this one range whichever product it wants.
    ARCHIVE(archive, NormalOrderWithFestivalRewardWeedMinCofficient, NormalOrderWithFestivalRewardWeedMaxCofficient);
    ARCHIVE(archive, NormalOrderCakeRewardMinCofficient, NormalOrderCakeRewardMaxCofficient,
            NormalOrderWindRewardMinCofficient, NormalOrderWindRewardMaxCofficient);
    ARCHIVE(archive, NormalGuestBuyWeedPersonCount, ZoneMaxNormalGuestCount, MinuteCreateGuestMinCofficient,
            MinuteCreateGuestMaxCofficient, BigOrderCakeMinCount, BigOrderLiquorMinCount);
}

}  // namespace merrodale
