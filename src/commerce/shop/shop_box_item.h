#pragma once

#include "commerce/shop/shop_row.h"

namespace merrodale {

class ButtonAdTicket;

/// A box, which stays off the shelf until the player has a use for what it holds.
class ShopBoxItem : public ShopRow {
public:
    using ShopRow::ShopRow;

    void OnRefresh() override;

private:
    bool IsOnSale() const;
};

/// The box that costs an advert, a few times a day.
class ShopFreeBoxItem : public ShopRow {
public:
    using ShopRow::ShopRow;

    void OnRefresh() override;
    /// The advert has been paid.
    void OnSendReward();

    ButtonAdTicket* buttonAdTicket = nullptr;
    Node* objButtonAdCountDown = nullptr;
    Text* textAdCountDown = nullptr;
    Node* objAdTip = nullptr;
};

}  // namespace merrodale
