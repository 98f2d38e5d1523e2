/*
 * Declares the common part of the exchange pages, which leaves three questions to the derived
 * class: what is missing, how to buy it and which shop page to open.
 */
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "infrastructure/channels/ui_channels.h"
#include "progression/managers/staff_progress.h"

namespace merrodale {

class Button;
class DialogShow;
class GlobalConfigDataManager;
class StorageDataSo;
class Text;

/// Sells, for diamonds, exactly the cards that the current manager's or administrator's level-up lacks, and levels them
/// at once.
class StaffExchange : public Component {
public:
    struct Links {
        const StorageDataSo& storage;
        const GlobalConfigDataManager& config;
        UIShowSE& uiShowSE;
        Channel<std::string>& toastSE;
    };

    explicit StaffExchange(Links links) : links(links) {}

    void OnEnable() override { OnRefresh(); }
    virtual void OnRefresh();
    void OnCostDiamond();
    void OnOpenShop() const { links.uiShowSE.Raise(ShopPage()); }

    // OnRefresh and OnCostDiamond use these widgets without a null check, so they must be set
    // before the page is enabled.
    DialogShow* dialogShow = nullptr;
    Text* textDiamondPrice = nullptr;
    Text* textDiffSummonCardCost = nullptr;
    Text* textDiffHireCardCost = nullptr;
    Button* buttonClickDiamond = nullptr;
    Button* buttonClickOpenShop = nullptr;

private:
    virtual StaffShortfall Shortfall() const = 0;
    // The result alone chooses between closing and the toast, so false has to mean that no level
    // was gained.
    virtual bool LevelUpWithDiamonds() = 0;
    virtual UIShowSEArg ShopPage() const = 0;

    Links links;
};

}  // namespace merrodale
