/*
 * Extends the shared staff level-up page with an administrator's income effect, next gain and
 * auto-collect line. The layout fills the widget pointers, and they must be set before the page is
 * enabled.
 */
#pragma once

#include "infrastructure/channels/ui_channels.h"
#include "infrastructure/enums/town_types.h"
#include "progression/managers/staff_level_up.h"

namespace merrodale {

class SmallTownAdministratorSo;
class SmallTownGuideSo;
class StorageDataSo;

/// The page of the administrator whom SmallTownAdministratorSo::currentActiveAdministratorType names.
class SmallTownAdministratorLevelUp : public StaffLevelUp {
public:
    SmallTownAdministratorLevelUp(SmallTownAdministratorSo& managerSo, SmallTownGuideSo& guideSo,
                                  const StorageDataSo& storage, UIShowSE& uiShowSe)
        : managerSo(managerSo), guideSo(guideSo), storage(storage), uiShowSe(uiShowSe) {}

    void OnEnable() override;
    void OnRefresh() override;
    // Levels up directly if possible, and otherwise opens the exchange page.
    void OnUnlock() override;

    Text* textIncome = nullptr;
    Text* textNextEffect = nullptr;
    Text* textAutoCollect = nullptr;
    // The row around textNextEffect and its arrow, hidden at full level.
    Node* objNextEffect = nullptr;

private:
    SmallTownAdministratorSo& managerSo;
    SmallTownGuideSo& guideSo;
    const StorageDataSo& storage;
    UIShowSE& uiShowSe;
    // Set by OnEnable from the current administrator, and used by both other methods.
    SMALL_TOWN_ADMINISTRATOR_TYPE type = SMALL_TOWN_ADMINISTRATOR_TYPE::ADMINISTRATOR_1;
};

}  // namespace merrodale
