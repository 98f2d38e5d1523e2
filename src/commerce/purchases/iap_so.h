#pragma once

#include <string>

#include "infrastructure/channels/purchase_channels.h"

namespace merrodale {

class Store;
class TextTable;
struct StoreProduct;

/// What the shop knows of the store: its prices, and how to ask for a purchase. IAPManager does the asking.
class IAPSo : public Owner {
public:
    IAPSo(Scheduler& scheduler, const TextTable& texts, Channel<std::string>& noticeSE, TscStringSE& buyProductSE,
          RestoreProductSE& restorePurchasesSE);

    /// Once the store is ready.
    void SetProducts(const Store& readyStore) { store = &readyStore; }
    /// Null until then, and for a product that the store does not sell.
    const StoreProduct* GetProduct(const std::string& productId) const;
    /// The price as a label shows it, without the currency's code; "" when there is no product.
    std::string GetProductLocalPrice(const std::string& productId) const;

    /// Whether it was paid for; if so, it has been granted. The player is told of a failure.
    Task<bool> BuyProduct(std::string productId);
    /// Grants again whatever the player owns for good, and tells the player how it went.
    void RestorePurchases();

private:
    const TextTable& texts;
    Channel<std::string>& noticeSE;
    TscStringSE& buyProductSE;
    RestoreProductSE& restorePurchasesSE;
    const Store* store = nullptr;
};

}  // namespace merrodale
