#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"
#include "infrastructure/channels/ui_channels.h"
#include "infrastructure/enums/factory_types.h"

namespace merrodale {

class Button;
class DialogShow;
class GlobalConfigDataManager;
class GlobalDataManager;
class IncomeSo;
class NormalGuestSo;
class OrderPanel;
class Text;

/// The order page: the shop's shelves and guests, then a panel for the truck order and one for the festival's, each
/// chosen by its order's saved state. Daru Direv has no festival orders.
class Order : public Component {
public:
    struct Links {
        const GlobalDataManager& globalData;
        const GlobalConfigDataManager& config;
        const NormalGuestSo& normalGuestSo;
        const IncomeSo& incomeSo;
        UIShowSE& uiShowSE;
    };

    explicit Order(Links links) : links(links) {}

    void OnEnable() override;
    void OnRefresh();
    void CheckNormalOrderState();
    void CheckBigOrderState();
    void OnNormalGuestUpGrade() const;

    DialogShow* dialogShow = nullptr;
    /// Bags, bottles, cigarettes.
    std::vector<Node*> orderTypeObjects;
    std::vector<Text*> textBalances;
    Text* textTotalProduct = nullptr;
    Text* textCapacity = nullptr;
    Text* textEstimated = nullptr;
    Text* textNormalInterval = nullptr;
    Text* textNormalBuyTime = nullptr;
    Button* upgradeBtn = nullptr;
    Node* normalGuestObject = nullptr;
    Node* vip = nullptr;
    Node* objNoOrder = nullptr;
    Node* bigOrderArea = nullptr;
    std::vector<OrderPanel*> normalPanels;
    std::vector<OrderPanel*> bigPanels;

private:
    void RefreshShop();

    Links links;
};

}  // namespace merrodale
