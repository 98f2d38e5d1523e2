#pragma once

#include "commerce/shop/shop_row.h"

namespace merrodale {

class StorageDataSo;
struct BaseAmount;

/// How much the player holds of the currency that a shelf sells or charges.
class ShopBalance : public ShopDisplay {
public:
    using Balance = std::shared_ptr<BaseAmount> StorageDataSo::*;

    ShopBalance(const StorageDataSo& storage, Balance balance, Text& text)
        : storage(storage), balance(balance), text(text) {}

    void OnRefresh() override;

private:
    const StorageDataSo& storage;
    Balance balance;
    Text& text;
};

}  // namespace merrodale
