/*
 * Drives the tabbed list of managers: which scroll view is visible, how the cards look and where a
 * red dot is due. Opening the page, switching tabs and balance changes lead to OnRefresh, which
 * recomputes the three tabs from ManagerSo and the toggles.
 */
#include "progression/managers/manager.h"

#include "engine/scene/node.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/toggle.h"
#include "infrastructure/analytics/event_log_manager.h"
#include "progression/managers/manager_content_item.h"
#include "progression/managers/manager_so.h"
#include "ui/pages/dialog_show.h"

namespace merrodale {

void Manager::OnCreate() {
    for (ManagerContent* tab : Tabs()) {
        tab->toggle->AddListener([this](bool isOn) { OnRefresh(isOn); });
    }
}

void Manager::OnEnable() {
    for (ManagerContent* tab : Tabs()) {
        // Without notifying, or the listener from OnCreate would run a refresh in mid-loop on top
        // of the one below. With NULL_ no tab matches, so the last tab and its scroll position
        // stay.
        if (tab->subType == dialogShow->UISubType) tab->toggle->SetOnWithoutNotify(true);
        if (dialogShow->UISubType != UI_SUB_TYPE::NULL_) tab->scroll->SetOffset(0);
    }
    OnRefresh(true);
}

void Manager::OnRefresh(bool isOn) {
    bool followsALock = false;
    for (ManagerContent* tab : Tabs()) {
        tab->scroll->SetActive(tab->toggle->IsOn());
        bool canLevelUp = false;
        for (ManagerContentItem* card : tab->ManagerContentItems) {
            // Of a run of locked cards only the first gives its reason.
            const bool isLocked = !managerSo.CheckIsUnlock(card->Type()).isUnlocked;
            card->HideLockedDesc = isLocked && followsALock;
            card->OnRefresh();
            followsALock = isLocked;
            canLevelUp = canLevelUp || managerSo.CanLevelUp(card->Type());
        }
        tab->redPoint->SetActive(canLevelUp);
    }
    // A toggle that goes off passes false, and so do balance updates, so neither logs a click.
    if (isOn && super.toggle->IsOn()) eventLog.EventLog("click_legend_managers_tab");
}

}  // namespace merrodale
