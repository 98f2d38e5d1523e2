/*
 * Loads the shop's catalogue from the ShopConfig table and answers lookups by id or by section.
 * The pointers handed out lead into ShopObjects, so they hold just as long as that vector is
 * neither changed nor destroyed.
 */
#include "commerce/shop/shop_data_so.h"

#include <algorithm>

#include "infrastructure/common_type/product_ids.h"
#include "infrastructure/config/load_table.h"

namespace merrodale {

std::int64_t ShopObject::GetPurchaseDuration(bool isDebugBuild) const {
    constexpr std::int64_t kLongestDebugDuration = 600;
    // In a debug build 86400 seconds become 600, while 300 stay 300.
    return isDebugBuild ? std::min(PurchaseDuration, kLongestDebugDuration) : PurchaseDuration;
}

void ShopObject::Serialize(Archive& archive) {
    ARCHIVE(archive, ProductId, ProductType, ProductCostType, ProductCostAmount, PurchaseDuration,
            ProductConsumableType);
}

std::string ProductTitleKey(const std::string& productId) {
    // Matched to WestWorldPackageIDPairs by position: its third id gets "WestWorldPackage3". Both
    // lists must keep the same order, and a package beyond the fourth makes at() throw.
    constexpr std::array titlePairs{"WestWorldPackage", "WestWorldPackage2", "WestWorldPackage3", "WestWorldPackage4"};
    const auto& packages = CommonType::WestWorldPackageIDPairs;
    const auto package = std::ranges::find(packages, productId);
    return package == packages.end() ? "shop_title_" + productId : titlePairs.at(package - packages.begin());
}

ShopDataSo::ShopDataSo(const AssetLibrary& assets)
    : ShopObjects(LoadTable<std::vector<ShopObject>>(assets, "ShopConfig")) {}

const ShopObject* ShopDataSo::Find(std::string_view productId) const {
    // With a repeated id the first row wins.
    const auto row = std::ranges::find(ShopObjects, productId, &ShopObject::ProductId);
    return row == ShopObjects.end() ? nullptr : &*row;
}

std::vector<const ShopObject*> ShopDataSo::OfType(SHOP_PRODUCT_TYPE type) const {
    std::vector<const ShopObject*> rows;
    // Keeps the table's order, which is the order on the shelf.
    for (const ShopObject& row : ShopObjects) {
        if (row.ProductType == type) rows.push_back(&row);
    }
    return rows;
}

}  // namespace merrodale
