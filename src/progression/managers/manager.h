#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"
#include "infrastructure/enums/ui_types.h"

namespace merrodale {

class DialogShow;
class EventLogManager;
class ManagerContentItem;
class ManagerSo;
class ScrollView;
class Toggle;

/// One tab of the manager list and the cards under it.
struct ManagerContent {
    UI_SUB_TYPE subType;
    Toggle* toggle = nullptr;
    Node* redPoint = nullptr;
    ScrollView* scroll = nullptr;
    std::vector<ManagerContentItem*> ManagerContentItems = {};
};

/// The list of managers, in three tabs.
class Manager : public Component {
public:
    Manager(const ManagerSo& managerSo, const EventLogManager& eventLog) : managerSo(managerSo), eventLog(eventLog) {}

    void OnCreate() override;
    void OnEnable() override;
    /// `isOn`: the player has just come to the tab that is selected.
    void OnRefresh(bool isOn);

    DialogShow* dialogShow = nullptr;
    ManagerContent production{UI_SUB_TYPE::MANAGER_TAB_PRODUCTION};
    ManagerContent sales{UI_SUB_TYPE::MANAGER_TAB_SALE};
    ManagerContent super{UI_SUB_TYPE::MANAGER_TAB_SUPER};

private:
    std::array<ManagerContent*, 3> Tabs() { return {&production, &sales, &super}; }

    const ManagerSo& managerSo;
    const EventLogManager& eventLog;
};

}  // namespace merrodale
