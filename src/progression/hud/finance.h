#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "infrastructure/channels/ui_channels.h"

namespace merrodale {

class Button;
class IncomeSo;
class StorageDataSo;
class Text;

/// The currency bar above the pages, with its shortcuts to the shop.
class Finance : public Component {
public:
    Finance(const StorageDataSo& storage, const IncomeSo& incomeSo, UIShowSE& uiShowSE, Channel<std::string>& noticeSE);

    void OnEnable() override;
    void OnRefresh();
    void RefreshIncome();
    /// The shortcuts work only while a map's menu is the current page.
    void ResetAddOn(UI_TYPE uiType);

    void OpenShopMoney() const { OpenShop(UI_SUB_TYPE::SHOP_MONEY); }
    void OpenShopDiamond() const { OpenShop(UI_SUB_TYPE::SHOP_DIAMOND); }
    void OpenShopHireCard() const { OpenShop(UI_SUB_TYPE::SHOP_HIRE_CARD); }
    void OpenBuildCardTips() const;

    Text* textCoinAmount = nullptr;  // a bar has either this or the town's
    Text* textSmallTownAmount = nullptr;
    Text* textIncome = nullptr;  // not in the town
    Text* textDiamondAmount = nullptr;
    Text* textBuildingCardAmount = nullptr;
    Text* textHireCardAmount = nullptr;
    std::vector<Node*> objAddons;
    std::vector<Button*> objButtons;

private:
    void OpenShop(UI_SUB_TYPE section) const;

    const StorageDataSo& storage;
    const IncomeSo& incomeSo;
    UIShowSE& uiShowSE;
    Channel<std::string>& noticeSE;
};

}  // namespace merrodale
