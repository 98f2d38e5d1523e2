#pragma once

#include <string>

#include "engine/core/channel.h"
#include "engine/scene/component.h"

namespace merrodale {

class GlobalDataManager;
class Text;

/// The dialog that sells an early roll of the manager cards. It lies over the shop, whose shelf makes the roll.
class ShopManagerCardRefresh : public Component {
public:
    ShopManagerCardRefresh(GlobalDataManager& globalData, Channel<std::string>& toastSE,
                           Channel<>& shopManagerCardRefreshSE, Channel<>& balanceUpdatedSE)
        : globalData(globalData),
          toastSE(toastSE),
          shopManagerCardRefreshSE(shopManagerCardRefreshSE),
          balanceUpdatedSE(balanceUpdatedSE) {}

    void OnCreate() override;
    void OnCostDiamond() const;

    Text* textDesc = nullptr;
    Text* textDiamondPrice = nullptr;

private:
    GlobalDataManager& globalData;
    Channel<std::string>& toastSE;
    Channel<>& shopManagerCardRefreshSE;
    Channel<>& balanceUpdatedSE;
};

}  // namespace merrodale
