/*
 * Declares a reward card that has one area for a manager and one for a currency, of which Init
 * shows the one that fits the type.
 */
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "infrastructure/enums/manager_types.h"

namespace merrodale {

class GlobalDataManager;
class Image;
class ManagerContentItem;
class ManagerSo;
class Text;

/// One card of the package page: an amount of a currency, or of one manager's cards.
class PackageRewardItem : public Component {
public:
    PackageRewardItem(const GlobalDataManager& globalData, const ManagerSo& managerSo)
        : globalData(globalData), managerSo(managerSo) {}

    // The widget fields below must be filled in first, as BuildCard does.
    void Init(const std::string& rewardType, double rewardAmount);

    ManagerContentItem* managerArea = nullptr;
    // Lit only for a manager who can be levelled up.
    Node* redTip = nullptr;
    Node* currencyArea = nullptr;
    Image* currencyIcon = nullptr;
    Text* textTitle = nullptr;
    // Outside both areas, so it stays visible in either form.
    Text* countText = nullptr;

private:
    void ShowManager(MANAGER_TYPE managerType, double rewardAmount);
    void ShowCurrency(const std::string& rewardType, double rewardAmount);

    const GlobalDataManager& globalData;
    const ManagerSo& managerSo;
};

}  // namespace merrodale
