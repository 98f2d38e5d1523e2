#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "infrastructure/channels/effect_channels.h"

namespace merrodale {

class GlobalConfigDataManager;
class StorageDataSo;
class Text;

/// A button with a price in coins. It only shows whether the price can be paid; its action does the spending.
class ButtonCoinPurchase : public Component {
public:
    ButtonCoinPurchase(const StorageDataSo& storage, const GlobalConfigDataManager& config,
                       LevelUpAnimationSE& levelUpAnimationSE);

    /// `isCompleted`: there is nothing left to buy. Not `active`: something other than coins stands in the way.
    void OnRefresh(double price, bool isCompleted = false, bool active = true);
    /// As of the last refresh; a page may ask while the button's tab is hidden.
    bool CanPurchase() const;
    void OnClick();

    std::function<void()> OnClickEvent;
    Node* objButtonPurchase = nullptr;
    Node* objButtonPurchaseInactive = nullptr;
    Node* objCompleted = nullptr;
    std::vector<Text*> textPrices;

private:
    const StorageDataSo& storage;
    const GlobalConfigDataManager& config;
    LevelUpAnimationSE& levelUpAnimationSE;
};

}  // namespace merrodale
