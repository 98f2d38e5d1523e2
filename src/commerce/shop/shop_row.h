#pragma once

#include <string>

#include "commerce/shop/shop_data_so.h"
#include "engine/scene/component.h"
#include "infrastructure/channels/ui_channels.h"

namespace merrodale {

class GlobalDataManager;
class IAPSo;
class RewardDataSo;
class RewardSendSo;
class ShopSo;
class Text;

/// Anything on the shop's shelves that shows saved state or a price.
class ShopDisplay : public Component {
public:
    virtual void OnRefresh() = 0;
};

/// Refreshes every ShopDisplay beneath its node, the hidden ones too, since those may have to come back.
class ShopShelves : public Component {
public:
    void OnEnable() override { OnRefresh(); }
    void OnRefresh() const;
};

/// One row of the catalogue on a shelf. It only presents: ShopSo takes the price and grants the goods.
class ShopRow : public ShopDisplay {
public:
    struct Links {
        ShopSo& shopSo;
        const IAPSo& iapSo;
        const RewardSendSo& rewardSendSo;
        const RewardDataSo& rewardDataSo;
        const GlobalDataManager& globalData;
        Channel<std::string>& toastSE;
        UISubTypeSE& shopScrollMoveSE;
    };

    ShopRow(const Links& links, const ShopObject& shopObject) : links(links), shopObject(shopObject) {}

    /// Writes the price.
    void OnRefresh() override;
    /// The buy button.
    virtual void OnPurchase();

    Text* textPrice = nullptr;

protected:
    /// The first row of the product's reward.
    const std::string& RewardType() const;
    double TableAmount() const;
    /// What that is worth today, behind its icon.
    std::string RewardText() const;

    /// Tells a player who is short, and shows the way to more diamonds where they are on the same shelf.
    bool CheckPrice() const;
    /// Buys it, and on success flies its reward, if that has a counter, from the row.
    Task<bool> Buy();

    Links links;
    const ShopObject& shopObject;
};

}  // namespace merrodale
