#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/named_enum.h"

namespace merrodale {

class Archive;
class AssetLibrary;

/// The section of the shop that lists a product.
NAMED_ENUM(SHOP_PRODUCT_TYPE, DIAMOND, BOX, AD_TICKET, HIRE_CARD, COIN_TIME, OTHER, SMALL_TOWN_MANAGER, SMALL_TOWN_BOX,
           SMALL_TOWN_TIME, SMALL_TOWN_PACKAGE);

/// What a product costs: a store purchase, only a cool-down, diamonds, or small-town coins.
NAMED_ENUM(SHOP_PRODUCT_COST_TYPE, MONEY, TIME, DIAMOND, EXPERIENCE);

/// How the store treats a product. It keeps a receipt for all but a consumable.
NAMED_ENUM(ProductKind, Consumable, NonConsumable, Subscription);

/// One thing for sale. Its id is also its id in the store and the id of the reward that it grants.
struct ShopObject {
    std::string ProductId;
    SHOP_PRODUCT_TYPE ProductType = SHOP_PRODUCT_TYPE::DIAMOND;
    SHOP_PRODUCT_COST_TYPE ProductCostType = SHOP_PRODUCT_COST_TYPE::MONEY;
    double ProductCostAmount = 0;       // diamonds or small-town coins
    std::int64_t PurchaseDuration = 0;  // the cool-down, in seconds
    ProductKind ProductConsumableType = ProductKind::Consumable;

    /// Debug builds cut a long cool-down to ten minutes.
    std::int64_t GetPurchaseDuration(bool isDebugBuild) const;

    void Serialize(Archive& archive);
};

/// The text key of a product's name.
std::string ProductTitleKey(const std::string& productId);

/// The shop's catalogue, in the order shown. Both maps use it.
struct ShopDataSo {
    explicit ShopDataSo(const AssetLibrary& assets);

    /// Null for an id that is not in the catalogue.
    const ShopObject* Find(std::string_view productId) const;
    std::vector<const ShopObject*> OfType(SHOP_PRODUCT_TYPE type) const;

    std::vector<ShopObject> ShopObjects;
};

}  // namespace merrodale
