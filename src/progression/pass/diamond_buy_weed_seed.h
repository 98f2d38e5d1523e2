#pragma once

#include "engine/scene/component.h"
#include "infrastructure/channels/ui_channels.h"

namespace merrodale {

class GlobalDataManager;
class PassSystemManager;
class Text;

/// The page that sells a pack of the pass's seeds for diamonds, or sends a player who is short of them to the shop.
class DiamondBuyWeedSeed : public Component {
public:
    DiamondBuyWeedSeed(PassSystemManager& pass, GlobalDataManager& globalData, UIShowSE& uiShowSE,
                       Channel<>& balanceUpdatedSE)
        : pass(pass), globalData(globalData), uiShowSE(uiShowSE), balanceUpdatedSE(balanceUpdatedSE) {}

    void OnEnable() override;
    void OnCostDiamond();

    Text* textDesc = nullptr;
    Text* textDiamondPrice = nullptr;

private:
    PassSystemManager& pass;
    GlobalDataManager& globalData;
    UIShowSE& uiShowSE;
    Channel<>& balanceUpdatedSE;
    int diamondCount = 0;  // the price on show
};

}  // namespace merrodale
