#pragma once

#include "progression/managers/staff_exchange.h"

namespace merrodale {

class ManagerSo;

/// The card exchange of the current manager. It points to the shop only when diamonds are short.
class ManagerLevelUpExchange : public StaffExchange {
public:
    ManagerLevelUpExchange(Links links, ManagerSo& managerSo) : StaffExchange(links), managerSo(managerSo) {}

    void OnRefresh() override;

private:
    StaffShortfall Shortfall() const override;
    bool LevelUpWithDiamonds() override;
    UIShowSEArg ShopPage() const override;

    ManagerSo& managerSo;
};

}  // namespace merrodale
