/*
 * Declares the card that fills StaffCard's layout with one manager, chosen by Initialize after
 * construction.
 */
#pragma once

#include <optional>

#include "infrastructure/channels/ui_channels.h"
#include "progression/managers/staff_card.h"

namespace merrodale {

struct GameUIManagerSo;
class GlobalConfigDataManager;
class ManagerSo;

/// A manager's card.
class ManagerContentItem : public StaffCard {
public:
    ManagerContentItem(ManagerSo& managerSo, const GlobalConfigDataManager& config,
                       const GameUIManagerSo& gameUIManagerSo, UIShowSE& uiShowSe);

    void Initialize(MANAGER_TYPE managerType, bool showLevelInfo, bool showCondition);
    // Throws std::bad_optional_access before Initialize, so an unset card can't pass for some
    // manager.
    MANAGER_TYPE Type() const { return type.value(); }
    void OnShowLevelUp() const override;

private:
    Content Describe() const override;
    void Hire() override;

    ManagerSo& managerSo;
    const GlobalConfigDataManager& config;
    const GameUIManagerSo& gameUIManagerSo;
    UIShowSE& uiShowSe;
    // Empty from construction until Initialize sets it.
    std::optional<MANAGER_TYPE> type;
};

}  // namespace merrodale
