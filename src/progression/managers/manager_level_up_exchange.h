#pragma once

#include <string>

#include "engine/scene/component.h"
#include "infrastructure/channels/ui_channels.h"

namespace merrodale {

class Button;
class DialogShow;
class GlobalConfigDataManager;
class ManagerSo;
class StorageDataSo;
class Text;

/// Sells, for diamonds, exactly the cards that the current manager's level-up lacks, and levels the manager at once.
class ManagerLevelUpExchange : public Component {
public:
    struct Links {
        ManagerSo& managerSo;
        const StorageDataSo& storage;
        const GlobalConfigDataManager& config;
        UIShowSE& uiShowSE;
        Channel<std::string>& toastSE;
    };

    explicit ManagerLevelUpExchange(Links links) : links(links) {}

    void OnEnable() override { OnRefresh(); }
    void OnRefresh();
    void OnCostDiamond();
    void OnOpenShop() const;

    DialogShow* dialogShow = nullptr;
    Text* textDiamondPrice = nullptr;
    Text* textDiffSummonCardCost = nullptr;
    Text* textDiffHireCardCost = nullptr;
    Button* buttonClickDiamond = nullptr;
    Button* buttonClickOpenShop = nullptr;

private:
    Links links;
};

}  // namespace merrodale
