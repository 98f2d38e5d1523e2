#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "commerce/shop/shop_data_so.h"
#include "engine/core/channel.h"

namespace merrodale {

/// A product as the store sells it.
struct StoreProduct {
    std::string id;
    ProductKind kind = ProductKind::Consumable;
    std::string localizedTitle;

    // The store fills these in.
    bool availableToPurchase = false;
    bool hasReceipt = false;
    double localizedPrice = 0;
    std::string localizedPriceString = {};
    std::string isoCurrencyCode = {};
};

/// Something that has been paid for.
struct StorePurchase {
    std::int64_t transactionId = 0;
    std::string productId;
};

/// The service that takes real money. It answers through its channels, between frames and never from inside a call.
/// Until a purchase is confirmed it stays owed, and is delivered again at every launch.
class Store {
public:
    virtual ~Store() = default;

    virtual void Initialize(std::vector<StoreProduct> products) = 0;
    /// Null for a product that was not registered.
    virtual const StoreProduct* Find(const std::string& productId) const = 0;

    virtual void InitiatePurchase(const std::string& productId) = 0;
    virtual void Confirm(const StorePurchase& purchase) = 0;

    /// Fetches the receipts of what the player owns for good, and says whether it could.
    virtual void RestoreTransactions(std::function<void(bool)> onCompleted) = 0;

    /// Never raised when the store cannot be reached.
    Channel<> initialized;
    Channel<StorePurchase> delivered;
    /// With the product's id and the name of the reason.
    Channel<std::string, std::string> failed;
};

}  // namespace merrodale
