/*
 * Adapts the general staff card to administrators by supplying its content, its hiring step and
 * the page that a tap leads to.
 */
#pragma once

#include "infrastructure/channels/ui_channels.h"
#include "infrastructure/enums/town_types.h"
#include "progression/managers/staff_card.h"

namespace merrodale {

class SmallTownAdministratorSo;

/// An administrator's card.
class SmallTownAdministratorContentItem : public StaffCard {
public:
    SmallTownAdministratorContentItem(SmallTownAdministratorSo& managerSo, UIShowSE& uiShowSe)
        : managerSo(managerSo), uiShowSe(uiShowSe) {}

    void Initialize(SMALL_TOWN_ADMINISTRATOR_TYPE administrator, bool showLevelInfo, bool showCondition);
    // Const for the card alone: it does change the current administrator, through the managerSo
    // reference.
    void OnShowLevelUp() const override;

private:
    Content Describe() const override;
    void Hire() override;

    SmallTownAdministratorSo& managerSo;
    UIShowSE& uiShowSe;
    // Merely a placeholder until Initialize sets the real administrator.
    SMALL_TOWN_ADMINISTRATOR_TYPE type = SMALL_TOWN_ADMINISTRATOR_TYPE::ADMINISTRATOR_1;
};

}  // namespace merrodale
