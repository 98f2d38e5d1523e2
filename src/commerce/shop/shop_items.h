#pragma once

#include "commerce/shop/shop_row.h"

namespace merrodale {

class Button;
class ButtonAdTicket;
class StorageDataSo;
struct BaseAmount;
struct GameData;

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

/// Something that is bought once and kept: the factory manager or the market expert.
class ShopPerkItem : public ShopRow {
public:
    ShopPerkItem(const Links& links, const ShopObject& shopObject, bool GameData::*isOwned)
        : ShopRow(links, shopObject), isOwned(isOwned) {}

    void OnRefresh() override;

    Button* buttonClick = nullptr;  // the whole tile
    Node* objButton = nullptr;
    Node* objPurchased = nullptr;

private:
    bool GameData::*isOwned;
};

/// The way into the VIP club and, for a member, the daily box.
class ShopVip : public ShopRow {
public:
    using ShopRow::ShopRow;

    void OnRefresh() override;
    void OnOpenChest();

    Node* objButton = nullptr;
    Node* objButtonVipChest = nullptr;
    Node* objVipObtained = nullptr;
};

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
