/*
 * Shows a coin price in one of three states, to buy, out of reach or completed, and passes a tap
 * on to OnClickEvent. The state is worked out in OnRefresh alone, so the owner must call it again
 * when the balance changes.
 */
#include "commerce/shop/button_coin_purchase.h"

#include "engine/scene/node.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/text.h"
#include "infrastructure/config/global_config_data_manager.h"
#include "infrastructure/helpers/number_text.h"
#include "infrastructure/save/storage_data_so.h"

namespace merrodale {

ButtonCoinPurchase::ButtonCoinPurchase(const StorageDataSo& storage, const GlobalConfigDataManager& config,
                                       LevelUpAnimationSE& levelUpAnimationSE)
    : storage(storage), config(config), levelUpAnimationSE(levelUpAnimationSE) {}

void ButtonCoinPurchase::OnRefresh(double price, bool isCompleted, bool active) {
    const bool canPay = storage.CoinBalance->CanDecrAmount(price);
    const char* pattern = canPay ? "<sprite={0}>  {1}" : "<sprite={0}><color=#EA0048>  {1}</color>";
    // Every face has its own price text, and all get the same string, red when coins are short.
    for (Text* text : textPrices) {
        text->SetText(Format(pattern, config.GetCoinIcon(), ToShortString(price)));
    }
    // Exactly one of the three nodes is active after this, with completion going before the price.
    objButtonPurchase->SetActive(!isCompleted && canPay && active);
    objButtonPurchaseInactive->SetActive(!isCompleted && !(canPay && active));
    objCompleted->SetActive(isCompleted);
}

bool ButtonCoinPurchase::CanPurchase() const {
    return GetNode().IsActive() && objButtonPurchase->IsActive();
}

void ButtonCoinPurchase::OnClick() {
    // Raised before the action runs, with the position that the button has at the tap.
    levelUpAnimationSE.Raise({GetNode().Path(), Vec3(CanvasPositionOf(GetNode()), 0)});
    OnClickEvent();
}

}  // namespace merrodale
