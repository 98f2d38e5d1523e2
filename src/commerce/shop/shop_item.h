#pragma once

#include "commerce/shop/shop_row.h"

namespace merrodale {

class ButtonAdTicket;

/// An amount of one currency: advert tickets, hire cards or diamonds.
class ShopItem : public ShopRow {
public:
    using ShopRow::ShopRow;

    void OnRefresh() override;

    Text* textReward = nullptr;
};

/// Some minutes of the factory's or the town's income, for diamonds.
class ShopCoinTimeItem : public ShopItem {
public:
    using ShopItem::ShopItem;

    void OnRefresh() override;

    Text* textTime = nullptr;
};

/// The diamond pack that costs an advert, and then has to be waited for.
class ShopDiamondItem : public ShopItem {
public:
    using ShopItem::ShopItem;

    void OnRefresh() override;
    /// The advert has been paid.
    void OnSendReward() { Buy(); }

    ButtonAdTicket* buttonAdTicket = nullptr;
    Node* objCountDown = nullptr;
};

}  // namespace merrodale
