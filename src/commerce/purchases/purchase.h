#pragma once

#include <string>

#include "engine/scene/component.h"
#include "ui/kit/element.h"

namespace merrodale {

class IAPSo;
class Rules;
class ShopSo;
class Text;
struct ShopDataSo;

/// The button that buys one store product, and closes the dialog that it is on when a purchase succeeds.
class Purchase : public Component {
public:
    Purchase(const IAPSo& iapSo, ShopSo& shopSo, const ShopDataSo& catalogue, std::string productId)
        : iapSo(iapSo), shopSo(shopSo), catalogue(catalogue), productId(std::move(productId)) {}

    void OnEnable() override { OnRefresh(); }
    void OnRefresh() const;

    /// Does nothing for a product that is not in the catalogue.
    void OnPurchase() const;
    void OnBuySuccess() const;

    Text* textPrice = nullptr;

private:
    const IAPSo& iapSo;
    ShopSo& shopSo;
    const ShopDataSo& catalogue;
    std::string productId;
};

/// A green button named "Purchase" with the product's price and a Purchase on it.
kit::Element PurchaseButton(Rules& rules, std::string productId);

}  // namespace merrodale
