#pragma once

#include "infrastructure/channels/ui_channels.h"
#include "infrastructure/enums/manager_types.h"
#include "progression/managers/staff_level_up.h"

namespace merrodale {

class GlobalConfigDataManager;
class MachineSo;
class ManagerSo;
class StorageDataSo;

/// The page of the manager whom ManagerSo::CurrentActiveManagerType names.
class ManagerLevelUp : public StaffLevelUp {
public:
    struct Links {
        ManagerSo& managerSo;
        const MachineSo& machineSo;
        const StorageDataSo& storage;
        const GlobalConfigDataManager& config;
        UIShowSE& uiShowSe;
        ShowTipsSE& showTipsSe;
    };

    explicit ManagerLevelUp(Links links) : links(links) {}

    void OnEnable() override;
    void OnRefresh() override;
    void OnUnlock() override;
    void OnTip(Node& rectangle) const;

    /// The shop's copy of the page only informs.
    bool isInShop = false;

    Text* textCommonDesc = nullptr;
    kit::Plate* objContent = nullptr;
    Node* objDriverTips = nullptr;

protected:
    MANAGER_TYPE type = MANAGER_TYPE::MANAGER_CLIP_1;

private:
    std::string Duty() const;
    void OnRefreshIcon();
    void RefreshContent();

    Links links;
};

/// The same page for a super manager, whose bonus has a name and a backdrop of its own.
class SuperManagerLevelUp : public ManagerLevelUp {
public:
    using ManagerLevelUp::ManagerLevelUp;

    void OnEnable() override;

    Text* textSkillName = nullptr;
    kit::Plate* bgImage = nullptr;
};

}  // namespace merrodale
