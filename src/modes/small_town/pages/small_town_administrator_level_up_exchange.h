#pragma once

#include "modes/small_town/small_town_administrator_so.h"
#include "progression/managers/staff_exchange.h"

namespace merrodale {

/// The card exchange of the current administrator. It always points to the town's shop, whose boxes hold such cards.
class SmallTownAdministratorLevelUpExchange : public StaffExchange {
public:
    SmallTownAdministratorLevelUpExchange(Links links, SmallTownAdministratorSo& managerSo)
        : StaffExchange(links), managerSo(managerSo) {}

private:
    StaffShortfall Shortfall() const override {
        return managerSo.GetShortfall(managerSo.currentActiveAdministratorType);
    }
    bool LevelUpWithDiamonds() override {
        return managerSo.LevelUpWithDiamonds(managerSo.currentActiveAdministratorType);
    }
    UIShowSEArg ShopPage() const override { return {UI_TYPE::SmallTownShop, UI_SHOW_TYPE::HIDE_SHOW, false}; }

    SmallTownAdministratorSo& managerSo;
};

}  // namespace merrodale
