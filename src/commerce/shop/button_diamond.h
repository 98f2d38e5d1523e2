#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "infrastructure/channels/ui_channels.h"

namespace merrodale {

class GlobalDataManager;
class Text;

/// A button that takes its price in diamonds, runs its action and saves. A player who is short is sent to the shop.
class ButtonDiamond : public Component {
public:
    ButtonDiamond(GlobalDataManager& globalData, UIShowSE& uiShowSE, Channel<>& balanceUpdatedSE);

    void OnRefresh(double newPrice, std::string desc);
    bool CanPay() const;
    void OnClick();

    std::function<void()> OnClickEvent;
    Text* textDesc = nullptr;
    Text* textPrice = nullptr;

private:
    GlobalDataManager& globalData;
    UIShowSE& uiShowSE;
    Channel<>& balanceUpdatedSE;
    double price = 0;
};

}  // namespace merrodale
