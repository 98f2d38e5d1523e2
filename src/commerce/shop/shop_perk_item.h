#pragma once

#include "commerce/shop/shop_row.h"

namespace merrodale {

class Button;
struct GameData;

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

}  // namespace merrodale
