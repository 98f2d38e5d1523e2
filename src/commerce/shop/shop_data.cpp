/*
 * Holds the saved cool-downs of products and the daily count of free-box adverts. A purchase
 * starts a cool-down, and later resets bring it up to date from the clock. Product states are
 * created when first asked for, and the advert count is cleared when it is read on a new day.
 */
#include "commerce/shop/shop_data.h"

#include "engine/core/numbers.h"
#include "infrastructure/helpers/helper.h"
#include "infrastructure/save/saved_range.h"

namespace merrodale {

// The save holds the start of the wait, but CountDownTo works on its end and may move it back. The
// start is therefore derived again: bought at 1000 with a duration of 600 gives an end of 1600,
// and an end moved to 1300 gives a start of 700.
void ShopStateObject::ResetCanPurchaseCountDown(std::int64_t now, std::int64_t duration) {
    std::int64_t end = SaturatingAdd(LatestPurchasedTimestamp, duration);
    CanPurchaseCountDown = CountDownTo(end, CanPurchaseCountDown, now, duration);
    LatestPurchasedTimestamp = SaturatingSubtract(end, duration);
}

void ShopStateObject::BuyProductSuccess(std::int64_t now, std::int64_t duration) {
    // Starts the whole wait at once, without a reset in between.
    LatestPurchasedTimestamp = now;
    CanPurchaseCountDown = duration;
}

void ShopStateObject::Serialize(Archive& archive) {
    ARCHIVE_WITHIN(archive, kSavedSeconds, LatestPurchasedTimestamp);
    ARCHIVE_COUNT_DOWNS(archive, CanPurchaseCountDown);
}

std::shared_ptr<ShopStateObject> ShopData::GetShopStateObjectByProductId(const std::string& productId) {
    // The state is shared, so changes made through the returned pointer land in the save.
    if (!ShopStates.Contains(productId)) ShopStates.Set(productId, std::make_shared<ShopStateObject>());
    return ShopStates.At(productId);
}

int ShopData::GetWatchBoxAdCount(LocalTime now) {
    if (StartsAfreshOn(now, WatchBoxAdDataId)) {
        WatchBoxAdDataId = ToIntervalDateString(now);
        WatchBoxAdCount = 0;
    }
    return WatchBoxAdCount;
}

void ShopData::Serialize(Archive& archive) {
    ARCHIVE(archive, ShopStates, WatchBoxAdDataId, BuyManagerTypes, RandomManagerTypes, isBuySmallTownPackage);
    ARCHIVE_WITHIN(archive, kSavedSeconds, WatchBoxAdCountDownEndTimestamp);
    ARCHIVE_COUNT_DOWNS(archive, BoxAdCountDown);
    ARCHIVE_WITHIN(archive, kSavedSeconds, LastRefreshManagerTimestamps);
    ARCHIVE_WITHIN(archive, kSavedCount, WatchBoxAdCount);
}

}  // namespace merrodale
