#pragma once

#include "commerce/shop/shop_row.h"

namespace merrodale {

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

}  // namespace merrodale
