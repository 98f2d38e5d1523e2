#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/ordered_map.h"
#include "infrastructure/enums/manager_types.h"

namespace merrodale {

class Archive;

/// When one product was last taken, and how long until it can be taken again.
struct ShopStateObject {
    std::int64_t LatestPurchasedTimestamp = 0;
    std::int64_t CanPurchaseCountDown = 0;  // available at 0 or below

    /// A clock that goes back takes the purchase back with it, so that the wait never grows.
    void ResetCanPurchaseCountDown(std::int64_t now, std::int64_t duration);
    void BuyProductSuccess(std::int64_t now, std::int64_t duration);

    void Serialize(Archive& archive);
};

/// One map's saved shop: product cool-downs, the day's free-box adverts, and the manager cards on offer.
struct ShopData {
    OrderedMap<std::string, std::shared_ptr<ShopStateObject>> ShopStates;
    std::string WatchBoxAdDataId;  // the day that WatchBoxAdCount belongs to
    int WatchBoxAdCount = 0;
    std::int64_t WatchBoxAdCountDownEndTimestamp = 0;
    std::int64_t BoxAdCountDown = 0;
    std::int64_t LastRefreshManagerTimestamps = 0;
    std::vector<MANAGER_TYPE> BuyManagerTypes;     // one entry for each card bought since the last roll
    std::vector<MANAGER_TYPE> RandomManagerTypes;  // the offer, in display order
    bool isBuySmallTownPackage = false;

    /// Creates the state on first use.
    std::shared_ptr<ShopStateObject> GetShopStateObjectByProductId(const std::string& productId);

    /// The count starts again when `today` is a new day.
    /// The free box's adverts watched on the day of `now`; a clock set back keeps the count of a later day.
    int GetWatchBoxAdCount(LocalTime now);
    void IncrWatchBoxAd() { ++WatchBoxAdCount; }
    bool CanShowBoxAd() const { return BoxAdCountDown <= 0; }
    /// Follows the clock forward, and takes the end back with it when it goes back. Not looked at yet, the cool-down
    /// has no more than `whole` left.
    void ResetCountDown(std::int64_t now, std::int64_t whole = std::numeric_limits<std::int64_t>::max()) {
        BoxAdCountDown = CountDownTo(WatchBoxAdCountDownEndTimestamp, BoxAdCountDown, now, whole);
    }

    void Serialize(Archive& archive);
};

}  // namespace merrodale
