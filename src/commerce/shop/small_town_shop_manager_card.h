#pragma once

#include <vector>

#include "commerce/shop/shop_row.h"
#include "infrastructure/enums/manager_types.h"

namespace merrodale {

class Button;
class Image;
class ManagerSo;

/// One slot of the manager cards on offer.
class ShopSmallTownManagerCardItem : public ShopRow {
public:
    ShopSmallTownManagerCardItem(const Links& links, const ShopObject& shopObject, ManagerSo& managerSo,
                                 UIShowSE& uiShowSE, Channel<std::string>& noticeSE)
        : ShopRow(links, shopObject), managerSo(managerSo), uiShowSE(uiShowSE), noticeSE(noticeSE) {}

    void OnRefresh() override;
    void OnPurchase() override;
    void ShowManagerInfo() const;

    MANAGER_TYPE managerType = MANAGER_TYPE::MANAGER_CLIP_1;

    Image* image = nullptr;
    Text* textName = nullptr;
    Text* textMax = nullptr;
    Button* buyBtn = nullptr;

private:
    void RefreshBuyState();

    ManagerSo& managerSo;
    UIShowSE& uiShowSE;
    Channel<std::string>& noticeSE;
};

/// The shelf of manager cards, and the countdown to its next roll. With nobody to offer it hides its body, and so is
/// itself still there to try again.
class SmallTownShopManagerCard : public ShopDisplay {
public:
    explicit SmallTownShopManagerCard(ShopSo& shopSo) : shopSo(shopSo) {}

    void OnEnable() override;
    void OnRefresh() override;
    /// Once a second.
    void Interval();
    /// A new roll has been paid for.
    void DiamondRefresh();

    Node* body = nullptr;
    Text* refreshTimeText = nullptr;
    std::vector<ShopSmallTownManagerCardItem*> shopBoxItems;

private:
    int SlotCount() const { return static_cast<int>(shopBoxItems.size()); }

    ShopSo& shopSo;
};

}  // namespace merrodale
