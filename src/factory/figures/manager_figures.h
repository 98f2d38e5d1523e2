#pragma once

#include "factory/figures/zone_role.h"
#include "infrastructure/channels/ui_channels.h"
#include "infrastructure/enums/manager_types.h"

namespace merrodale {

class ManagerSo;

/// Makes the figures of hired managers, in the dress of the current map. Each is named after its MANAGER_TYPE, and a
/// tap on it opens that manager's page.
class ManagerFigures {
public:
    ManagerFigures(ManagerSo& managerSo, UIShowSE& uiShowSE) : managerSo(managerSo), uiShowSE(uiShowSE) {}

    bool IsHired(MANAGER_TYPE type) const;

    /// A figure that strolls a step or two to the side of its post, or keeps to the habits given.
    ZoneRole& AddRole(Node& post, MANAGER_TYPE type) const;
    ZoneRole& AddRole(Node& post, MANAGER_TYPE type, ZoneRole::Habits habits) const;
    /// A figure that never leaves its post.
    void AddStandingRole(Node& post, MANAGER_TYPE type) const;

    void OpenPage(MANAGER_TYPE type) const;

private:
    ManagerSo& managerSo;
    UIShowSE& uiShowSE;
};

}  // namespace merrodale
